//===- FunctionFixture.h - A function to build operations in ----*- C++ -*-===//

#ifndef VELK_UNITTESTS_FUNCTIONFIXTURE_H
#define VELK_UNITTESTS_FUNCTIONFIXTURE_H

#include "velk/VelkOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"

#include "gtest/gtest.h"

namespace orvane::velk {

/// A module to build operations in, with the builder at its end; `values`
/// adds a function with arguments of the given types and moves the builder
/// into its body.
class FunctionFixture : public ::testing::Test {
protected:
  FunctionFixture() : builder(&context), loc(mlir::UnknownLoc::get(&context)) {
    context.loadDialect<VelkDialect, mlir::func::FuncDialect>();
    module = mlir::ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
  }

  /// Values of the given types: arguments of a new function.
  llvm::SmallVector<mlir::Value> values(llvm::ArrayRef<mlir::Type> types) {
    auto func = mlir::func::FuncOp::create(builder, loc, "f",
                                           builder.getFunctionType(types, {}));
    mlir::Block *body = func.addEntryBlock();
    builder.setInsertionPointToEnd(body);
    return llvm::SmallVector<mlir::Value>(body->getArguments());
  }

  IntType intType(unsigned width, Domain domain) {
    return IntType::get(&context, width, domain);
  }

  mlir::MLIRContext context;
  mlir::OpBuilder builder;
  mlir::Location loc;
  mlir::OwningOpRef<mlir::ModuleOp> module;
};

} // namespace orvane::velk

#endif // VELK_UNITTESTS_FUNCTIONFIXTURE_H
