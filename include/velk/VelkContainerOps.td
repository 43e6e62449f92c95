//===- VelkContainerOps.td - Queues and other containers ---*- tablegen -*-===//
//
// Queues changed in place through a reference, and queue values sized,
// resized, concatenated and indexed.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_CONTAINEROPS_TD
#define VELK_CONTAINEROPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Type tests of this group
//===----------------------------------------------------------------------===//

class IsVelkType<string cppClass>
    : CPred<"::llvm::isa<::orvane::velk::" # cppClass # ">($_self)">;

// A reference whose nested type is of class `nestedClass`.
class VelkRefTo<string nestedClass, string summary> : VelkTypeConstraint<
    And<[IsVelkType<"RefType">,
         CPred<"::llvm::isa<::orvane::velk::" # nestedClass # ">(::llvm::cast<"
               "::orvane::velk::RefType>($_self).getNestedType())">]>,
    summary, "RefType">;

def AnyQueueType
    : VelkTypeConstraint<IsVelkType<"QueueType">, "a queue type", "QueueType">;
def AnyUnpackedArrayType : VelkTypeConstraint<IsVelkType<"UnpackedArrayType">,
    "an unpacked array type", "UnpackedArrayType">;

def QueueRefType : VelkRefTo<"QueueType", "ref of a queue type">;

// Type transformers over `$_self`, a type that passed the operand's test.
defvar ElementOfReferred =
    "::llvm::cast<::orvane::velk::ArrayLikeTypeInterface>(::llvm::cast<"
    "::orvane::velk::RefType>($_self).getNestedType()).getElementType()";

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
      if (operands.empty())
        return ::mlir::failure();
      return ::orvane::velk::inferSingleType(
          ::orvane::velk::getReferredElementType<::orvane::velk::QueueType>(
              operands[0].getType()),
          inferredReturnTypes);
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
    : Velk_Op<mnemonic, [Pure]> {
  let arguments = (ins inputType:$input);
  let results = (outs AnyQueueType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input) `->` type($result)";
  let hasVerifier = 1;
}

def Velk_QueueResizeOp : Velk_QueueConversionOp<"queue.resize", AnyQueueType> {
  let summary = "a queue value with another bound";
  let description = [{
    Different element types fail verification without a message.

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
    indices must be the same value, else verification fails without a
    message. A result of any other type reads the range between the indices.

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

#endif // VELK_CONTAINEROPS_TD
