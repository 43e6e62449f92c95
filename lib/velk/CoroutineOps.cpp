//===- CoroutineOps.cpp - Coroutines and their calls ----------------------===//
//
// Hand-written hooks of the operations declared in VelkCoroutineOps.td.
//
//===----------------------------------------------------------------------===//

#include "VelkVerifiers.h"
#include "velk/VelkOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/Interfaces/FunctionImplementation.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

//===----------------------------------------------------------------------===//
// CoroutineOp
//===----------------------------------------------------------------------===//

ParseResult CoroutineOp::parse(OpAsmParser &parser, OperationState &result) {
  auto buildFuncType =
      [](Builder &builder, ArrayRef<Type> argTypes, ArrayRef<Type> results,
         function_interface_impl::VariadicFlag,
         std::string &) { return builder.getFunctionType(argTypes, results); };
  return function_interface_impl::parseFunctionOp(
      parser, result, /*allowVariadic=*/false,
      getFunctionTypeAttrName(result.name), buildFuncType,
      getArgAttrsAttrName(result.name), getResAttrsAttrName(result.name));
}

void CoroutineOp::print(OpAsmPrinter &p) {
  function_interface_impl::printFunctionOp(
      p, *this, /*isVariadic=*/false, getFunctionTypeAttrName(),
      getArgAttrsAttrName(), getResAttrsAttrName());
}

// The body is ordinary control flow with dominance.
RegionKind CoroutineOp::getRegionKind(unsigned) { return RegionKind::SSACFG; }

//===----------------------------------------------------------------------===//
// CallCoroutineOp
//===----------------------------------------------------------------------===//

// Only a flat reference fits `callee`: anything else leaves it unset, which
// verification then reports.
void CallCoroutineOp::setCalleeFromCallable(CallInterfaceCallable callee) {
  (*this)->setAttr(getCalleeAttrName(),
                   llvm::dyn_cast_if_present<SymbolRefAttr>(callee));
}

// Compares one side of a call with the callee's signature. `kind` names the
// values ("operand", "result") and `expects` the callee's verb for their
// count.
static LogicalResult verifySignatureSide(Operation *call, StringRef kind,
                                         StringRef expects, TypeRange actual,
                                         TypeRange expected) {
  return verifyAgainstSignature(
      call, actual, expected,
      [&](InFlightDiagnostic &diag, size_t actualCount, size_t expectedCount) {
        diag << "has " << actualCount << " " << kind << "s, but callee "
             << expects << " " << expectedCount;
      },
      [&](InFlightDiagnostic &diag, size_t index, Type actualType,
          Type expectedType) {
        diag << kind << " " << index << " type mismatch: expected "
             << expectedType << ", got " << actualType;
      });
}

LogicalResult
CallCoroutineOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  auto callee =
      symbolTable.lookupNearestSymbolFrom<CoroutineOp>(*this, getCalleeAttr());
  if (!callee)
    return emitOpError("'")
           << getCallee() << "' does not reference a valid 'velk.coroutine'";

  FunctionType type = callee.getFunctionType();
  if (failed(verifySignatureSide(*this, "operand", "expects", getOperandTypes(),
                                 type.getInputs())))
    return failure();
  return verifySignatureSide(*this, "result", "returns", getResultTypes(),
                             type.getResults());
}
