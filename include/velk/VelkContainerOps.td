//===- VelkContainerOps.td - Queues and other containers ---*- tablegen -*-===//
//
// Queues changed in place through a reference, queue values sized, resized,
// concatenated and indexed, associative arrays changed, queried, indexed and
// traversed, open unpacked arrays, and the equality of unpacked arrays and
// queues.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_CONTAINEROPS_TD
#define VELK_CONTAINEROPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "velk/VelkEnums.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Type tests of this group
//===----------------------------------------------------------------------===//

def AnyQueueType
    : VelkTypeConstraint<IsVelkType<"QueueType">, "a queue type", "QueueType">;
def AnyUnpackedArrayType : VelkTypeConstraint<IsVelkType<"UnpackedArrayType">,
    "an unpacked array type", "UnpackedArrayType">;
def AnyOpenUnpackedArrayType
    : VelkTypeConstraint<IsVelkType<"OpenUnpackedArrayType">,
                         "an open unpacked array type", "OpenUnpackedArrayType">;
def AnyAssocArrayType : VelkTypeConstraint<IsVelkType<"AssocArrayType">,
    "an associative array type", "AssocArrayType">;

def QueueRefType : VelkRefTo<"QueueType", "ref of a queue type">;
def AssocArrayRefType
    : VelkRefTo<"AssocArrayType", "ref of an associative array type">;

// Buildable, so a void result is inferred.
def AnyVoidType : VelkTypeConstraint<IsVelkType<"VoidType">,
    "the SystemVerilog `void` type", "VoidType">,
    BuildableType<"::orvane::velk::VoidType::get($_builder.getContext())">;

// Type transformers over `$_self`, a type that passed the operand's test.
defvar ElementOfReferred =
    !strconcat("::llvm::cast<::orvane::velk::ArrayLikeTypeInterface>(",
               NestedTypeOfRef, ").getElementType()");
defvar IndexOfReferred =
    !strconcat("::llvm::cast<::orvane::velk::AssocArrayType>(",
               NestedTypeOfRef, ").getIndexType()");

//===----------------------------------------------------------------------===//
// Queue storage
//===----------------------------------------------------------------------===//

// An in-place change of the queue that `queue` refers to; only the type of
// the reference is written, by `queueFormat`.
class Velk_QueueStorageOp<string mnemonic, dag operands, string operandFormat,
                          list<Trait> traits = [],
                          string queueFormat = "type($queue)">
    : Velk_Op<mnemonic, traits> {
  let arguments = !con((ins QueueRefType:$queue), operands);
  let assemblyFormat = operandFormat # " attr-dict `:` " # queueFormat;
}

class Velk_QueuePushOp<string mnemonic>
    : Velk_QueueStorageOp<mnemonic, (ins AnyUnpackedType:$element),
        "$element `into` $queue",
        [TypesMatchWith<"queue and element types must match", "queue",
                        "element", ElementOfReferred>]>;

// The popped element's type is read off the written reference by
// `custom<QueueRef>`, which tests it first. The inference, written by hand,
// fails on any operand but a reference to a queue, so inferring builders
// handed another value fail instead of casting blindly.
class Velk_QueuePopOp<string mnemonic>
    : Velk_QueueStorageOp<mnemonic, (ins), "`from` $queue", [
        PredOpTrait<"queue and element types must match",
            CPred<"$element.getType() == " #
                  !subst("$_self", "$queue.getType()", ElementOfReferred)>>,
        DeclareOpInterfaceMethods<InferTypeOpInterface>],
        "custom<QueueRef>(type($queue), type($element))"> {
  let results = (outs AnyUnpackedType:$element);
  let extraClassDefinition = [{
    ::llvm::LogicalResult $cppClass::inferReturnTypes(
        ::mlir::MLIRContext *, ::std::optional<::mlir::Location>,
        ::mlir::ValueRange operands, ::mlir::DictionaryAttr,
        ::mlir::OpaqueProperties, ::mlir::RegionRange,
        ::llvm::SmallVectorImpl<::mlir::Type> &inferredReturnTypes) {
      return ::orvane::velk::inferFromFirstOperand(
          operands, inferredReturnTypes,
          ::orvane::velk::getReferredElementType<::orvane::velk::QueueType>);
    }
  }];
}

// `item` goes to position `index`.
class Velk_QueueItemOp<string mnemonic, string operandFormat>
    : Velk_QueueStorageOp<mnemonic,
        (ins TwoValuedI32:$index, AnyUnpackedType:$item), operandFormat,
        [TypesMatchWith<"queue and item types must match", "queue", "item",
                        ElementOfReferred>]>;

def Velk_QueuePushBackOp : Velk_QueuePushOp<"push_back"> {
  let summary = "append an element at the back of a queue";
  let description = [{
    ```mlir
    velk.push_back %v into %q : <queue<i32, 10>>
    ```
  }];
}

def Velk_QueuePushFrontOp : Velk_QueuePushOp<"push_front"> {
  let summary = "insert an element at the front of a queue";
  let description = [{
    ```mlir
    velk.push_front %v into %q : <queue<i32, 10>>
    ```
  }];
}

def Velk_QueuePopBackOp : Velk_QueuePopOp<"pop_back"> {
  let summary = "remove the back element of a queue and yield it";
  let description = [{
    ```mlir
    %e = velk.pop_back from %q : <queue<i32, 10>>   // %e : !velk.i32
    ```
  }];
}

def Velk_QueuePopFrontOp : Velk_QueuePopOp<"pop_front"> {
  let summary = "remove the front element of a queue and yield it";
  let description = [{
    ```mlir
    %e = velk.pop_front from %q : <queue<i32, 10>>   // %e : !velk.i32
    ```
  }];
}

def Velk_QueueInsertOp
    : Velk_QueueItemOp<"queue.insert", "$item `into` $queue `at` $index"> {
  let summary = "insert an element into a queue at a position";
  let description = [{
    The position is always an `i32`.

    ```mlir
    velk.queue.insert %v into %q at %i : <queue<i32, 10>>
    ```
  }];
}

def Velk_QueueSetOp
    : Velk_QueueItemOp<"queue.set", "$queue `[` $index `]` `=` $item"> {
  let summary = "replace the element of a queue at a position";
  let description = [{
    ```mlir
    velk.queue.set %q[%i] = %v : <queue<i32, 10>>
    ```
  }];
}

// Nothing is derived from the written type, so a reference to anything else
// parses and fails verification.
def Velk_QueueDeleteOp : Velk_QueueStorageOp<"queue.delete",
    (ins TwoValuedI32:$index), "`index` $index `of` $queue"> {
  let summary = "remove the element of a queue at a position";
  let description = [{
    ```mlir
    velk.queue.delete index %i of %q : <queue<i32, 10>>
    ```
  }];
}

def Velk_QueueClearOp : Velk_QueueStorageOp<"queue.clear", (ins), "$queue"> {
  let summary = "remove every element of a queue";
  let description = [{
    ```mlir
    velk.queue.clear %q : <queue<i32, 10>>
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Queue values
//===----------------------------------------------------------------------===//

// Not pure: the size built-in stays where the program calls it.
def Velk_QueueSizeBIOp : Velk_Op<"builtin.size"> {
  let summary = "the number of elements of a queue";
  let description = [{
    ```mlir
    %n = velk.builtin.size %q : <i32, 0>   // %n : !velk.i32
    ```
  }];
  let arguments = (ins AnyQueueType:$queue);
  let results = (outs TwoValuedI32:$result);
  let assemblyFormat = "$queue `:` type($queue) attr-dict";
}

// A queue made from one value of `inputType` with the same element type;
// bounds and array sizes are free.
class Velk_QueueConversionOp<string mnemonic, TypeConstraint inputType>
    : Velk_WrittenConversionOp<mnemonic, inputType, AnyQueueType> {
  let hasVerifier = 1;
}

def Velk_QueueResizeOp : Velk_QueueConversionOp<"queue.resize", AnyQueueType> {
  let summary = "a queue value with another bound";
  let description = [{
    The element type stays the same.

    ```mlir
    %r = velk.queue.resize %q : <i32, 0> -> <i32, 8>
    ```
  }];
}

def Velk_QueueFromUnpackedArrayOp
    : Velk_QueueConversionOp<"queue.from_unpacked_array",
                             AnyUnpackedArrayType> {
  let summary = "a queue of the elements of an unpacked array";
  let description = [{
    ```mlir
    %q = velk.queue.from_unpacked_array %a : <4 x i32> -> <i32, 0>
    ```
  }];
}

def Velk_QueueConcatOp : Velk_Op<"queue.concat", [Pure]> {
  let summary = "the concatenation of queue values";
  let description = [{
    Every input has the result's element type; there may be none. The input
    types are written in full.

    ```mlir
    %r = velk.queue.concat (%a, %b) : (!velk.queue<i32, 0>, !velk.queue<i32, 4>) <i32, 0>
    ```
  }];
  let arguments = (ins Variadic<AnyQueueType>:$inputs);
  let results = (outs AnyQueueType:$result);
  // `custom<ParenthesizedTypes>` reads back the `()` of no inputs.
  let assemblyFormat = "` ` `(` $inputs `)` attr-dict `:` "
                       "custom<ParenthesizedTypes>(type($inputs)) "
                       "type($result)";
  let hasVerifier = 1;
}

def Velk_DynQueueExtractOp : Velk_Op<"dyn_queue_extract", [Pure,
    AllTypesMatch<["lowerIdx", "upperIdx"]>]> {
  let summary = "an element or a range of elements of a queue value";
  let description = [{
    A result of the queue's element type reads one element, and then both
    indices must be the same value. A result of any other type reads the range between the indices.

    ```mlir
    %e = velk.dyn_queue_extract %q from %i to %i : <i32, 0>, i32 -> i32
    %r = velk.dyn_queue_extract %q from %i to %j : <i32, 0>, i32 -> queue<i32, 0>
    ```
  }];
  let arguments = (ins AnyQueueType:$input, AnyUnpackedType:$lowerIdx,
                       AnyUnpackedType:$upperIdx);
  let results = (outs AnyUnpackedType:$result);
  let assemblyFormat = "$input `from` $lowerIdx `to` $upperIdx attr-dict `:` "
                       "type($input) `,` type($lowerIdx) `->` type($result)";
  let hasVerifier = 1;
}

def Velk_DynQueueRefElementOp : Velk_Op<"dyn_queue_ref_element", [Pure]> {
  let summary = "a reference to an element of a referenced queue";
  let description = [{
    Nothing relates the three types.

    ```mlir
    %e = velk.dyn_queue_ref_element %r from %i : <queue<i32, 0>>, i32 -> <i32>
    ```
  }];
  let arguments = (ins AnyRefType:$input, AnyUnpackedType:$index);
  let results = (outs AnyRefType:$result);
  let assemblyFormat = "$input `from` $index attr-dict `:` type($input) `,` "
                       "type($index) `->` type($result)";
}

//===----------------------------------------------------------------------===//
// Associative array storage
//===----------------------------------------------------------------------===//

// A change or a query of the associative array that `assoc_array` refers to;
// only the type of the reference is written. The element type plays no role.
class Velk_AssocArrayStorageOp<string mnemonic, dag operands,
                               string operandFormat, list<Trait> traits = []>
    : Velk_Op<mnemonic, traits> {
  let arguments = !con((ins AssocArrayRefType:$assoc_array), operands);
  let assemblyFormat = operandFormat # " attr-dict `:` type($assoc_array)";
}

// Takes an index of the array's index type, derived from the written type.
class Velk_AssocArrayIndexOp<string mnemonic, string operandFormat>
    : Velk_AssocArrayStorageOp<mnemonic, (ins AnyUnpackedType:$index),
        operandFormat,
        [TypesMatchWith<"associative array index and given index must match",
                        "assoc_array", "index", IndexOfReferred>]>;

def Velk_AssocArrayClearOp
    : Velk_AssocArrayStorageOp<"assoc_array.clear", (ins), "$assoc_array"> {
  let summary = "remove every entry of an associative array";
  let description = [{
    ```mlir
    velk.assoc_array.clear %aa : <assoc_array<i32, string>>
    ```
  }];
}

def Velk_AssocArrayDeleteOp : Velk_AssocArrayIndexOp<"assoc_array.delete",
    "`index` $index `from` $assoc_array"> {
  let summary = "remove the entry of an associative array at an index";
  let description = [{
    ```mlir
    velk.assoc_array.delete index %k from %aa : <assoc_array<i32, string>>
    ```
  }];
}

def Velk_AssocArrayExistsOp
    : Velk_AssocArrayIndexOp<"assoc_array.exists", "$index `in` $assoc_array"> {
  let summary = "whether an associative array has an entry at an index";
  let description = [{
    ```mlir
    %found = velk.assoc_array.exists %k in %aa : <assoc_array<i32, string>>
    ```
  }];
  let results = (outs TwoValuedI32:$result);
}

def Velk_AssocArraySizeOp
    : Velk_AssocArrayStorageOp<"assoc_array.size", (ins), ""> {
  let summary = "the number of entries of an associative array";
  let description = [{
    ```mlir
    %count = velk.assoc_array.size %aa : <assoc_array<i32, string>>
    ```
  }];
  let results = (outs TwoValuedI32:$result);
  let assemblyFormat = "$assoc_array `:` type($assoc_array) attr-dict";
}

//===----------------------------------------------------------------------===//
// Associative array elements and traversal
//===----------------------------------------------------------------------===//

// The entry of `input` at `index`. The index type is derived from the written
// type, whose test the parser makes first; the result is inferred by hand, so
// that an inferring builder handed another kind of operand fails.
class Velk_AssocArrayAccessOp<string mnemonic, TypeConstraint inputType,
                              TypeConstraint resultType, string indexOf,
                              string elementRelation, string resultOf,
                              list<Trait> traits = []>
    : Velk_Op<mnemonic, traits # [
        PredOpTrait<elementRelation, CPred<"$result.getType() == " #
            !subst("$_self", "$input.getType()", resultOf)>>,
        TypesMatchWith<"associative array index and given index must match",
                       "input", "index", indexOf>,
        DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let arguments = (ins inputType:$input, AnyUnpackedType:$index);
  let results = (outs resultType:$result);
  let assemblyFormat = "$input `[` $index `]` attr-dict `:` type($input)";
}

def Velk_AssocArrayExtractOp : Velk_AssocArrayAccessOp<"assoc_array_extract",
    AnyAssocArrayType, AnyUnpackedType,
    "::llvm::cast<::orvane::velk::AssocArrayType>($_self).getIndexType()",
    "input's element type must match result type",
    "::llvm::cast<::orvane::velk::ArrayLikeTypeInterface>($_self)"
    ".getElementType()", [Pure]> {
  let summary = "the element of an associative array value at an index";
  let description = [{
    ```mlir
    %v = velk.assoc_array_extract %a[%i] : <i32, string>   // %v : !velk.i32
    ```
  }];
}

def Velk_AssocArrayExtractRefOp
    : Velk_AssocArrayAccessOp<"assoc_array_extract_ref", AssocArrayRefType,
        AnyRefType, IndexOfReferred,
        "input reference and result reference types must match",
        !strconcat("::orvane::velk::RefType::get(", ElementOfReferred, ")")> {
  let summary = "a reference to the element of an associative array at an "
                "index";
  let description = [{
    ```mlir
    %r = velk.assoc_array_extract_ref %ra[%i] : <assoc_array<i32, string>>
    ```
  }];
}

// One step of a traversal: `key` refers to the index variable that the method
// moves. The result is the method's status.
class Velk_AssocArrayTraversalOp<string mnemonic> : Velk_Op<mnemonic, [
    TypesMatchWith<"associative array index type and given index type must "
                   "match", "assoc_array", "key",
                   !strconcat("::orvane::velk::RefType::get(",
                             IndexOfReferred, ")")>]> {
  let arguments = (ins AssocArrayRefType:$assoc_array, AnyRefType:$key);
  let results = (outs TwoValuedI32:$result);
  let assemblyFormat =
      "`to` $key `from` $assoc_array attr-dict `:` type($assoc_array)";
  let description = [{
    ```mlir
    %f = velk.}] # mnemonic # [{ to %k from %ra : <assoc_array<i32, string>>
    ```
  }];
}

def Velk_AssocArrayFirstOp : Velk_AssocArrayTraversalOp<"assoc_array.first"> {
  let summary = "move an index variable to the first index";
}

def Velk_AssocArrayLastOp : Velk_AssocArrayTraversalOp<"assoc_array.last"> {
  let summary = "move an index variable to the last index";
}

def Velk_AssocArrayNextOp : Velk_AssocArrayTraversalOp<"assoc_array.next"> {
  let summary = "move an index variable to the next index";
}

def Velk_AssocArrayPrevOp : Velk_AssocArrayTraversalOp<"assoc_array.prev"> {
  let summary = "move an index variable to the previous index";
}

//===----------------------------------------------------------------------===//
// Open unpacked arrays
//===----------------------------------------------------------------------===//

def Velk_OpenUArrayCreateOp : Velk_Op<"open_uarray_create"> {
  let summary = "a new open unpacked array of a size";
  let description = [{
    The size may be any integer, and the element type is free.

    ```mlir
    %a = velk.open_uarray_create %n : i32 -> <i8>
    ```
  }];
  let arguments = (ins SimpleBitVectorTypeNoArticle:$size);
  let results = (outs AnyOpenUnpackedArrayType:$result);
  let assemblyFormat = "$size attr-dict `:` type($size) `->` type($result)";
}

// An operation on an open unpacked array value whose result is inferred.
class Velk_OpenUArrayUnaryOp<string mnemonic, TypeConstraint resultType>
    : Velk_Op<mnemonic> {
  let arguments = (ins AnyOpenUnpackedArrayType:$input);
  let results = (outs resultType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

def Velk_OpenUArrayDeleteOp
    : Velk_OpenUArrayUnaryOp<"open_uarray_delete", AnyVoidType> {
  let summary = "delete an open unpacked array";
  let description = [{
    ```mlir
    %0 = velk.open_uarray_delete %a : <i8>   // %0 : !velk.void
    ```
  }];
}

def Velk_OpenUArraySizeOp
    : Velk_OpenUArrayUnaryOp<"open_uarray_size", TwoValuedI32> {
  let summary = "the number of elements of an open unpacked array";
  let description = [{
    ```mlir
    %n = velk.open_uarray_size %a : <i8>   // %n : !velk.i32
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Comparisons
//===----------------------------------------------------------------------===//

// Equality of two containers of one type, as a two-valued bit.
class Velk_ContainerCmpOp<string mnemonic, TypeConstraint containerType,
                          string resultFormat>
    : Velk_Op<mnemonic, [Pure, Commutative, SameTypeOperands]> {
  let arguments = (ins UArrayCmpPredicate:$predicate, containerType:$lhs,
                       containerType:$rhs);
  let results = (outs BitType:$result);
  let assemblyFormat =
      "$predicate $lhs `,` $rhs attr-dict `:` type($lhs)" # resultFormat;
}

def Velk_UArrayCmpOp : Velk_ContainerCmpOp<"uarray_cmp", AnyUnpackedArrayType,
                                           " `->` type($result)"> {
  let summary = "compare two unpacked arrays";
  let description = [{
    The result type is written, though only `i1` verifies.

    ```mlir
    %same = velk.uarray_cmp eq %a, %b : <4 x i8> -> i1
    ```
  }];
}

def Velk_QueueCmpOp : Velk_ContainerCmpOp<"queue.cmp", AnyQueueType, ""> {
  let summary = "compare two queues";
  let description = [{
    ```mlir
    %diff = velk.queue.cmp ne %p, %q : <i32, 10>
    ```
  }];
}

#endif // VELK_CONTAINEROPS_TD
