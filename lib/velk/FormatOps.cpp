//===- FormatOps.cpp - Format strings and system tasks --------------------===//
//
// Hand-written hooks of the operations declared in VelkFormatOps.td.
//
//===----------------------------------------------------------------------===//

#include "velk/VelkOps.h"

using namespace mlir;
using namespace orvane::velk;

void PlusArgsValueBIOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  setNameFn(getFound(), "found");
  setNameFn(getResult(), "result");
}
