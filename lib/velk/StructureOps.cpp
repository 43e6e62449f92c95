//===- StructureOps.cpp - Design structure and storage ===//
//
// Hand-written hooks of the operations declared in VelkStructureOps.td.
//
//===----------------------------------------------------------------------===//

#include "velk/VelkOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/PatternMatch.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

//===----------------------------------------------------------------------===//
// Global variables
//===----------------------------------------------------------------------===//

LogicalResult GlobalVariableOp::verifyRegions() {
  // The single-block check has already refused an empty block; this hook
  // does not rely on it.
  Block *init = getInitBlock();
  if (init && (init->empty() || !isa<YieldOp>(init->back())))
    return emitOpError() << "must have a 'velk.yield' terminator";
  return success();
}

void GetGlobalVariableOp::build(OpBuilder &builder, OperationState &state,
                                GlobalVariableOp global) {
  build(builder, state, RefType::get(global.getType()),
        global.getSymName());
}

LogicalResult
GetGlobalVariableOp::verifySymbolUses(SymbolTableCollection &symbolTable) {
  Operation *symbol =
      symbolTable.lookupNearestSymbolFrom(*this, getGlobalNameAttr());
  if (!symbol)
    return emitOpError() << "references unknown symbol " << getGlobalNameAttr();
  auto global = dyn_cast<GlobalVariableOp>(symbol);
  if (!global)
    return emitOpError() << "must reference a 'velk.global_variable', but "
                         << getGlobalNameAttr() << " is a '"
                         << symbol->getName() << "'";
  Type nested = getType().getNestedType();
  if (nested != global.getType())
    return emitOpError() << "returns a " << nested << " reference, but "
                         << getGlobalNameAttr() << " is of type "
                         << global.getType();
  return success();
}
