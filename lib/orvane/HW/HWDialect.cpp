//===- HWDialect.cpp - The hardware dialect -------------------------------===//

#include "orvane/HW/HWDialect.h"
#include "orvane/HW/HWTypes.h"

using namespace orvane::hw;

#include "orvane/HW/HWDialect.cpp.inc"

// Registers the dialect's types at construction through registerTypes, which HWTypes.cpp defines
// beside their storage.
void HWDialect::initialize() { registerTypes(); }
