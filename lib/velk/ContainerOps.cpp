//===- ContainerOps.cpp - Queues, associative and open arrays -------------===//
//
// Hand-written hooks of the operations declared in VelkContainerOps.td.
//
//===----------------------------------------------------------------------===//

#include "VelkInference.h"
#include "VelkOpSyntax.h"
#include "velk/VelkOps.h"

using namespace mlir;
using namespace orvane::velk;

static UnpackedType elementTypeOf(Type container) {
  return llvm::cast<ArrayLikeTypeInterface>(container).getElementType();
}

//===----------------------------------------------------------------------===//
// Queue storage
//===----------------------------------------------------------------------===//

ParseResult orvane::velk::parseQueueRef(OpAsmParser &parser, Type &queueRef,
                                        Type &element) {
  RefType ref;
  if (parser.parseCustomTypeWithFallback(ref))
    return failure();
  element = getReferredElementType<QueueType>(ref);
  if (!element)
    return parser.emitError(parser.getNameLoc())
           << "'queue' must be ref of a queue type, but got " << ref;
  queueRef = ref;
  return success();
}

void orvane::velk::printQueueRef(OpAsmPrinter &printer, Operation *,
                                 Type queueRef, Type) {
  if (auto ref = llvm::dyn_cast<RefType>(queueRef))
    printer.printStrippedAttrOrType(ref);
  else
    printer << queueRef;
}

//===----------------------------------------------------------------------===//
// Queue values
//===----------------------------------------------------------------------===//

/// Fails with `message` on `op` when the queue `result` holds elements of
/// another type than `input` does.
static LogicalResult verifySameElementType(Operation *op, Value result,
                                           Value input, StringRef message) {
  if (elementTypeOf(result.getType()) != elementTypeOf(input.getType()))
    return op->emitOpError(message);
  return success();
}

LogicalResult QueueResizeOp::verify() {
  return verifySameElementType(
      *this, getResult(), getInput(),
      "Queue element type doesn't match input element type");
}

LogicalResult QueueFromUnpackedArrayOp::verify() {
  return verifySameElementType(
      *this, getResult(), getInput(),
      "Queue element type doesn't match unpacked array element type");
}

// Only the first input that differs is reported.
LogicalResult QueueConcatOp::verify() {
  UnpackedType resultElement = elementTypeOf(getResult().getType());
  for (Value input : getInputs()) {
    UnpackedType inputElement = elementTypeOf(input.getType());
    if (inputElement != resultElement)
      return emitOpError("Queue element type ")
             << inputElement << " doesn't match result element type "
             << resultElement;
  }
  return success();
}

// One element is read from one index, so both bounds must be the same value,
// not merely equal ones.
LogicalResult DynQueueExtractOp::verify() {
  bool readsOneElement =
      getResult().getType() == elementTypeOf(getInput().getType());
  if (readsOneElement && getLowerIdx() != getUpperIdx())
    return emitOpError("reading one element requires the same value as lower "
                       "and upper index");
  return success();
}

//===----------------------------------------------------------------------===//
// Associative array elements
//===----------------------------------------------------------------------===//

// The inferences test the kind of their first operand: a builder may pass
// any value.

LogicalResult AssocArrayExtractOp::inferReturnTypes(
    MLIRContext *, std::optional<Location>, ValueRange operands, DictionaryAttr,
    OpaqueProperties, RegionRange, SmallVectorImpl<Type> &inferredReturnTypes) {
  return inferFromFirstOperand(operands, inferredReturnTypes,
                               getElementType<AssocArrayType>);
}

LogicalResult AssocArrayExtractRefOp::inferReturnTypes(
    MLIRContext *, std::optional<Location>, ValueRange operands, DictionaryAttr,
    OpaqueProperties, RegionRange, SmallVectorImpl<Type> &inferredReturnTypes) {
  return inferFromFirstOperand(
      operands, inferredReturnTypes, [](Type type) -> Type {
        UnpackedType element = getReferredElementType<AssocArrayType>(type);
        return element ? RefType::get(element) : Type();
      });
}
