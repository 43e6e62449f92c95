//===- HWDialect.cpp - The hardware dialect -------------------------------===//

#include "orvane/HW/HWDialect.h"

using namespace orvane::hw;

#include "orvane/HW/HWDialect.cpp.inc"

void HWDialect::initialize() {}
