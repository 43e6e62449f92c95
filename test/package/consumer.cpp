//===- consumer.cpp - A design built through the installed package --------===//
//
// Builds a module with an accumulating procedure through the generated
// builders, verifies it and prints it; the checks below are run on the output.
//
//===----------------------------------------------------------------------===//

#include "velk/VelkOps.h"

#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace orvane;
using namespace orvane::velk;

// CHECK-LABEL: module {
// CHECK-NEXT:    velk.module @accumulator(in %clk : !velk.l1, in %a : !velk.l8,
// CHECK-SAME:      in %b : !velk.l8, out sum : !velk.l8) {
// CHECK-NEXT:      %acc = velk.variable : <l8>
// CHECK-NEXT:      velk.procedure always_ff {
// CHECK-NEXT:        %[[ONE:.+]] = velk.constant 1 : l8
// CHECK-NEXT:        %[[OLD:.+]] = velk.read %acc : <l8>
// CHECK-NEXT:        %[[PRODUCT:.+]] = velk.mul %a, %b : l8
// CHECK-NEXT:        %[[SUM:.+]] = velk.add %[[OLD]], %[[PRODUCT]] : l8
// CHECK-NEXT:        %[[NEXT:.+]] = velk.xor %[[SUM]], %[[ONE]] : l8
// CHECK-NEXT:        velk.nonblocking_assign %acc, %[[NEXT]] : l8
// CHECK-NEXT:        velk.return
// CHECK-NEXT:      }
// CHECK-NEXT:      %[[OUT:.+]] = velk.read %acc : <l8>
// CHECK-NEXT:      velk.output %[[OUT]] : !velk.l8
// CHECK-NEXT:    }
// CHECK-NEXT:  }

int main() {
  MLIRContext context;
  context.loadDialect<VelkDialect>();
  Location loc = UnknownLoc::get(&context);
  OpBuilder builder(&context);
  OwningOpRef<ModuleOp> design = ModuleOp::create(loc);
  builder.setInsertionPointToEnd(design->getBody());

  // module accumulator(input logic clk, input logic [7:0] a, b,
  //                    output logic [7:0] sum);
  auto l1 = IntType::get(&context, 1, Domain::FourValued);
  auto l8 = IntType::get(&context, 8, Domain::FourValued);
  using Dir = hw::ModulePort::Direction;
  auto signature = hw::ModuleType::get(
      &context, {{builder.getStringAttr("clk"), l1, Dir::Input},
                 {builder.getStringAttr("a"), l8, Dir::Input},
                 {builder.getStringAttr("b"), l8, Dir::Input},
                 {builder.getStringAttr("sum"), l8, Dir::Output}});
  auto accumulator = SVModuleOp::create(builder, loc, "accumulator", signature);
  Block *body = builder.createBlock(&accumulator.getBodyRegion(), {},
                                    {l1, l8, l8}, {loc, loc, loc});
  Value a = body->getArgument(1), b = body->getArgument(2);

  //   logic [7:0] acc;
  Value acc = VariableOp::create(builder, loc, RefType::get(l8),
                                 builder.getStringAttr("acc"), Value());

  //   always_ff @(posedge clk) acc <= (acc + a * b) ^ 8'd1;
  auto procedure = ProcedureOp::create(builder, loc, ProcedureKind::AlwaysFF);
  {
    OpBuilder::InsertionGuard guard(builder);
    builder.createBlock(&procedure.getBody());
    Value one = ConstantOp::create(builder, loc, l8, 1, /*isSigned=*/false);
    Value old = ReadOp::create(builder, loc, acc);
    Value product = MulOp::create(builder, loc, a, b);
    Value sum = AddOp::create(builder, loc, old, product);
    Value next = XorOp::create(builder, loc, sum, one);
    NonBlockingAssignOp::create(builder, loc, acc, next);
    ReturnOp::create(builder, loc);
  }

  //   assign sum = acc;
  Value out = ReadOp::create(builder, loc, acc);
  OutputOp::create(builder, loc, ValueRange{out});

  if (failed(verify(*design)))
    return 1;
  design->print(llvm::outs());
  llvm::outs() << "\n";
  return 0;
}
