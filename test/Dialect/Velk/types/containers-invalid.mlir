// RUN: velk-opt %s --split-input-file --verify-diagnostics

// expected-error @+2 {{integer value too large}}
// expected-error @+1 {{failed to parse ArrayType parameter 'size' which is to be a `unsigned`}}
func.func private @f(!velk.array<4294967296 x l8>)

// -----

// expected-error @+2 {{expected integer value}}
// expected-error @+1 {{failed to parse UnpackedArrayType parameter 'size' which is to be a `unsigned`}}
func.func private @f(!velk.uarray<x l8>)

// -----

// A size or bound with a minus sign is refused at the sign, where MLIR's own
// reader would wrap it to 4294967294.
// expected-error @+2 {{expected a non-negative integer}}
// expected-error @+1 {{failed to parse ArrayType parameter 'size' which is to be a `unsigned`}}
func.func private @f(!velk.array<-2 x i8>)

// -----

// expected-error @+2 {{expected a non-negative integer}}
// expected-error @+1 {{failed to parse UnpackedArrayType parameter 'size' which is to be a `unsigned`}}
func.func private @f(!velk.uarray<-2 x i8>)

// -----

// expected-error @+2 {{expected a non-negative integer}}
// expected-error @+1 {{failed to parse QueueType parameter 'bound' which is to be a `unsigned`}}
func.func private @f(!velk.queue<i1, -1>)

// -----

// expected-error @+1 {{expected 'x'}}
func.func private @f(!velk.array<2 l8>)

// -----

// expected-error @+2 {{invalid kind of type specified}}
// expected-error @+1 {{failed to parse ArrayType parameter 'elementType' which is to be a `PackedType`}}
func.func private @f(!velk.array<2 x string>)

// -----

// expected-error @+2 {{invalid kind of type specified}}
// expected-error @+1 {{failed to parse OpenArrayType parameter 'elementType' which is to be a `PackedType`}}
func.func private @f(!velk.open_array<f32>)

// -----

// expected-error @+2 {{invalid kind of type specified}}
// expected-error @+1 {{failed to parse UnpackedArrayType parameter 'elementType' which is to be a `UnpackedType`}}
func.func private @f(!velk.uarray<2 x null>)

// -----

// expected-error @+2 {{invalid kind of type specified}}
// expected-error @+1 {{failed to parse OpenUnpackedArrayType parameter 'elementType' which is to be a `UnpackedType`}}
func.func private @f(!velk.open_uarray<format_string>)

// -----

// expected-error @+1 {{expected ','}}
func.func private @f(!velk.assoc_array<l8>)

// -----

// expected-error @+2 {{invalid kind of type specified}}
// expected-error @+1 {{failed to parse AssocArrayType parameter 'elementType' which is to be a `UnpackedType`}}
func.func private @f(!velk.assoc_array<null, i8>)

// -----

// expected-error @+2 {{invalid kind of type specified}}
// expected-error @+1 {{failed to parse AssocArrayType parameter 'indexType' which is to be a `UnpackedType`}}
func.func private @f(!velk.assoc_array<i8, null>)

// -----

// expected-error @+1 {{expected ','}}
func.func private @f(!velk.queue<l8>)

// -----

// expected-error @+2 {{integer value too large}}
// expected-error @+1 {{failed to parse QueueType parameter 'bound' which is to be a `unsigned`}}
func.func private @f(!velk.queue<l8, 4294967296>)

// -----

// expected-error @+2 {{invalid kind of type specified}}
// expected-error @+1 {{failed to parse QueueType parameter 'elementType' which is to be a `UnpackedType`}}
func.func private @f(!velk.queue<null, 1>)

// -----

// expected-error @+2 {{invalid kind of type specified}}
// expected-error @+1 {{failed to parse RefType parameter 'nestedType' which is to be a `UnpackedType`}}
func.func private @f(!velk.ref<!velk.format_string>)

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse ClassHandleType parameter 'classSym' which is to be a `::mlir::SymbolRefAttr`}}
func.func private @f(!velk.class<"C">)

// -----

// expected-error @+2 {{invalid kind of attribute specified}}
// expected-error @+1 {{failed to parse ClassHandleType parameter 'classSym' which is to be a `::mlir::SymbolRefAttr`}}
func.func private @f(!velk.class<4>)

// -----

// expected-error @+1 {{expected '>'}}
func.func private @f(!velk.ref<i8, i8>)
