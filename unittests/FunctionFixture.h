//===- FunctionFixture.h - The fixture every unit test builds on -*- C++
//-*-===//

#ifndef VELK_UNITTESTS_FUNCTIONFIXTURE_H
#define VELK_UNITTESTS_FUNCTIONFIXTURE_H

#include "orvane/HW/HWDialect.h"
#include "velk/VelkOps.h"

#include "mlir/AsmParser/AsmParser.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <string>
#include <utility>
#include <vector>

namespace orvane::velk {

/// A context with the velk, hw and func dialects and a module with the
/// builder at its end; `values` adds a function with arguments of the given
/// types and moves the builder into its body.
///
/// Every diagnostic is collected in `diagnostics` rather than printed. A test
/// that expects some asserts on them and takes them (`takeDiagnostics`, or
/// `diagnostics.clear()`): one left over when the test ends fails it.
class FunctionFixture : public ::testing::Test {
protected:
  FunctionFixture() : builder(&context), loc(mlir::UnknownLoc::get(&context)) {
    context.loadDialect<VelkDialect, hw::HWDialect, mlir::func::FuncDialect>();
    context.getDiagEngine().registerHandler(
        [this](mlir::Diagnostic &diag) { diagnostics.push_back(diag.str()); });
    module = mlir::ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
  }

  void TearDown() override {
    std::string unexpected;
    for (const std::string &message : diagnostics)
      unexpected += "\n  " + message;
    EXPECT_TRUE(diagnostics.empty())
        << "diagnostics no assertion took:" << unexpected;
  }

  /// Values of the given types: the arguments of a new function (`f`, then
  /// `f1`, `f2`, ...).
  llvm::SmallVector<mlir::Value> values(llvm::ArrayRef<mlir::Type> types) {
    std::string name = functions ? "f" + std::to_string(functions) : "f";
    ++functions;
    auto func = mlir::func::FuncOp::create(builder, loc, name,
                                           builder.getFunctionType(types, {}));
    mlir::Block *body = func.addEntryBlock();
    builder.setInsertionPointToEnd(body);
    return llvm::SmallVector<mlir::Value>(body->getArguments());
  }

  IntType intType(unsigned width, Domain domain = Domain::TwoValued) {
    return IntType::get(&context, width, domain);
  }

  /// The type written as `text`; a failure of the test if it does not parse.
  mlir::Type type(llvm::StringRef text) {
    mlir::Type parsed = mlir::parseType(text, &context);
    EXPECT_TRUE(parsed) << text.str();
    return parsed;
  }

  /// The first result of folding `op` with `constants` as its operands' values
  /// (null for an operand that is no constant); null when nothing folds or
  /// the fold changes `op` in place.
  mlir::OpFoldResult fold(mlir::Operation *op,
                          llvm::ArrayRef<mlir::Attribute> constants) {
    llvm::SmallVector<mlir::OpFoldResult> results;
    if (mlir::failed(op->fold(constants, results)) || results.empty())
      return {};
    return results.front();
  }

  /// The types `OpT` infers from `operands`; empty when inference fails.
  template <typename OpT>
  llvm::SmallVector<mlir::Type> inferred(mlir::ValueRange operands) {
    llvm::SmallVector<mlir::Type> types;
    if (mlir::failed(OpT::inferReturnTypes(&context, loc, operands, nullptr,
                                           nullptr, {}, types)))
      return {};
    return types;
  }

  /// The messages collected so far, which are then forgotten.
  std::vector<std::string> takeDiagnostics() {
    return std::exchange(diagnostics, {});
  }

  /// The first message collected so far, or "" when there is none; all of
  /// them are then forgotten.
  std::string takeFirstDiagnostic() {
    std::vector<std::string> messages = takeDiagnostics();
    return messages.empty() ? "" : messages.front();
  }

  /// Verifies `op` and returns its first diagnostic, if any.
  std::string verifyOp(mlir::Operation *op) {
    (void)mlir::verify(op);
    return takeFirstDiagnostic();
  }

  /// Verifies the module and returns its first diagnostic, if any.
  std::string verifyModule() { return verifyOp(*module); }

  /// The text of an operation, attribute or type, as the printer writes it.
  std::string print(mlir::Operation *op) {
    return printed([&](llvm::raw_ostream &os) { op->print(os); });
  }
  std::string print(mlir::Attribute attr) {
    return printed([&](llvm::raw_ostream &os) { attr.print(os); });
  }
  std::string print(mlir::Type printedType) {
    return printed([&](llvm::raw_ostream &os) { printedType.print(os); });
  }

  mlir::MLIRContext context;
  mlir::OpBuilder builder;
  mlir::Location loc;
  mlir::OwningOpRef<mlir::ModuleOp> module;
  /// The message of every diagnostic emitted, in order.
  std::vector<std::string> diagnostics;

private:
  template <typename PrintFn> static std::string printed(PrintFn printFn) {
    std::string text;
    llvm::raw_string_ostream os(text);
    printFn(os);
    return text;
  }

  unsigned functions = 0;
};

} // namespace orvane::velk

#endif // VELK_UNITTESTS_FUNCTIONFIXTURE_H
