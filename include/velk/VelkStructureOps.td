//===- VelkStructureOps.td - Design structure and storage --*- tablegen -*-===//

#ifndef VELK_STRUCTUREOPS_TD
#define VELK_STRUCTUREOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "velk/VelkEnums.td"
include "orvane/HW/HWTypes.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/MemorySlotInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Procedures
//===----------------------------------------------------------------------===//

def Velk_ProcedureOp : Velk_Op<"procedure", [
    NoRegionArguments, RecursiveMemoryEffects, RecursivelySpeculatable
  ]> {
  let summary = "A procedure: an initial, final or always block";
  let description = [{
    Holds the procedural code of one SystemVerilog procedure. The body is an
    ordinary control-flow region that may use values defined around the
    procedure; it has no implicit terminator, so every block ends in a
    terminator of the builder's choice, such as `velk.return`. The procedure
    has no effects of its own: it has exactly those of its body.

    Example:

    ```mlir
    velk.procedure always_comb {
      velk.return
    }
    ```
  }];

  let arguments = (ins ProcedureKind:$kind);
  let regions = (region AnyRegion:$body);
  let assemblyFormat = "$kind attr-dict-with-keyword $body";
}

//===----------------------------------------------------------------------===//
// Global variables
//===----------------------------------------------------------------------===//

def Velk_GlobalVariableOp : Velk_Op<"global_variable", [
    NoRegionArguments, SingleBlock, IsolatedFromAbove, Symbol,
    NonEmptySymbolName<>]> {
  let summary = "Global variable";
  let description = [{
    Storage outside every module, named by a symbol. The optional initializer
    computes the initial value and ends in `velk.yield`.

    ```mlir
    velk.global_variable @g : !velk.l8 init {
      %0 = velk.constant 42 : l8
      velk.yield %0 : l8
    }
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttrOf<AnyUnpackedType>:$type);
  let regions = (region MaxSizedRegion<1>:$initRegion);
  let assemblyFormat = [{
    $sym_name attr-dict `:` $type (`init` $initRegion^)?
  }];
  let hasRegionVerifier = 1;
  let extraClassDeclaration = [{
    /// The initializer's block; null when there is no initializer.
    ::mlir::Block *getInitBlock() {
      return getInitRegion().empty() ? nullptr : &getInitRegion().front();
    }
  }];
}

def Velk_GetGlobalVariableOp : Velk_Op<"get_global_variable", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>, Pure]> {
  let summary = "Reference to a global variable";
  let description = [{
    ```mlir
    %r = velk.get_global_variable @g : <l8>
    ```
  }];
  let arguments = (ins FlatSymbolRefAttr:$global_name);
  let results = (outs AnyRefType:$result);
  let assemblyFormat = "$global_name attr-dict `:` type($result)";
  let builders = [OpBuilder<(ins "GlobalVariableOp":$global)>];
}

//===----------------------------------------------------------------------===//
// Modules and instances
//===----------------------------------------------------------------------===//

def Velk_SVModuleOp : Velk_Op<"module", [
    SingleBlockImplicitTerminator<"OutputOp">, IsolatedFromAbove,
    RegionKindInterface, HasOnlyGraphRegion, Symbol, NonEmptySymbolName<>,
    DeclareOpInterfaceMethods<OpAsmOpInterface,
                              ["getAsmBlockArgumentNames"]>]> {
  let summary = "A hardware module";
  let description = [{
    A named module whose ports are given by an `!hw.modty` signature. The body
    is one graph-region block: its arguments are the input (and in-out) ports
    in order, of the ports' types, and its `velk.output` terminator carries
    one value per output port.

    ```mlir
    velk.module @m(in %a : !velk.l8, out q : !velk.l8) {
      velk.output %a : !velk.l8
    }
    ```
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttrOf<HW_ModuleType>:$module_type,
                       OptionalAttr<StrAttr>:$sym_visibility);
  let regions = (region SingleBlockRegion:$bodyRegion);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name,
                   "::orvane::hw::ModuleType":$type), [{
      build($_builder, $_state, name, type, ::mlir::StringAttr());
    }]>
  ];
  let extraClassDeclaration = [{
    /// The body's terminator.
    OutputOp getOutputOp();
    /// The values of the output ports.
    ::mlir::OperandRange getOutputs() { return getOutputOp().getOutputs(); }
  }];
}

def Velk_OutputOp : Velk_Op<"output", [
    HasParent<"SVModuleOp">, Terminator, Pure, ReturnLike]> {
  let summary = "The values of a module's output ports";
  let description = [{
    Ends a module body with one value per output port, in port order. It is
    written even when the module has no outputs.

    ```mlir
    velk.output %a, %b : !velk.l8, !velk.i1
    ```
  }];
  let arguments = (ins Variadic<NonTokenType>:$outputs);
  let builders = [OpBuilder<(ins), [{
    build($_builder, $_state, ::mlir::ValueRange());
  }]>];
  let assemblyFormat = "attr-dict ($outputs^ `:` type($outputs))?";
  let hasVerifier = 1;
}

def Velk_InstanceOp : Velk_Op<"instance", [
    DeclareOpInterfaceMethods<SymbolUserOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "An instance of a module";
  let description = [{
    Places the module named by `moduleName`: operand i feeds input port i,
    result i is output port i. The operand and result types are checked
    against the module's signature when the symbol table is verified; the
    port names, one per operand and one per result, are only carried along
    (they name the results).

    ```mlir
    %u1.q = velk.instance "u1" @m(a: %x : !velk.l8) -> (q: !velk.l8)
    ```
  }];
  let arguments = (ins StrAttr:$instanceName,
                       FlatSymbolRefAttr:$moduleName,
                       Variadic<NonTokenType>:$inputs,
                       StrArrayAttr:$inputNames,
                       StrArrayAttr:$outputNames);
  let results = (outs Variadic<NonTokenType>:$outputs);
  let hasVerifier = 1;
  let assemblyFormat = [{
    custom<AttributeOfKind>($instanceName) custom<AttributeOfKind>($moduleName)
    `` custom<InputPortList>($inputs, type($inputs), $inputNames) `->`
    custom<OutputPortList>(type($outputs), $outputNames) ``
    custom<InstanceAttrDict>(attr-dict)
  }];
}

//===----------------------------------------------------------------------===//
// Storage declarations and named copies
//===----------------------------------------------------------------------===//

def Velk_VariableOp : Velk_Op<"variable", [
    DeclareOpInterfaceMethods<DestructurableAllocationOpInterface>,
    DeclareOpInterfaceMethods<PromotableAllocationOpInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    OptionalTypesMatchWith<"initial value and variable types match",
                           "result", "initial", NestedTypeOfRef>]> {
  let summary = "A variable declaration";
  let description = [{
    Declares the storage of a variable and yields a reference to it. The
    optional `name` names the result; the optional initial value has the
    referenced type.

    Inside a procedure the canonicalizer turns the initial value into a
    `velk.blocking_assign` right after the declaration. A variable written
    by one `velk.assign` and otherwise only read in its own block dissolves
    into the written value (into a `velk.assigned_variable` of it when the
    variable has a name).

    Without initial value, a variable of a sized packed type outside a graph
    region is promoted to SSA values by `--mem2reg` (a read before any store
    sees all X, or zero for two-valued types), and a struct variable outside
    a module body that is only accessed through `velk.struct_extract_ref` is
    split into one variable per member by `--sroa`.

    ```mlir
    %x = velk.variable %v : <l8>
    ```
  }];
  let arguments = (ins OptionalAttr<StrAttr>:$name,
                       Optional<AnyUnpackedType>:$initial);
  let results = (outs Res<AnyRefType, "", [MemAlloc]>:$result);
  let assemblyFormat = [{
    `` custom<ImplicitSSAName>($name) ($initial^)? attr-dict `:` type($result)
  }];
  let hasCanonicalizeMethod = 1;
}

def Velk_NetOp : Velk_Op<"net", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    OptionalTypesMatchWith<"assigned value and variable types match",
                           "result", "assignment", NestedTypeOfRef>]> {
  let summary = "A net declaration";
  let description = [{
    Declares a net of the given kind and yields a reference to it, with an
    optional name and an optional net declaration assignment.

    The canonicalizer moves a single `velk.assign` to the net into its
    assignment, and dissolves a net that is otherwise only read in its own
    block into its assigned value (into a `velk.assigned_variable` of it when
    the net has a name).

    ```mlir
    %n = velk.net wire %v : <l8>
    ```
  }];
  let arguments = (ins OptionalAttr<StrAttr>:$name,
                       NetKind:$kind,
                       Optional<AnyUnpackedType>:$assignment);
  let results = (outs Res<AnyRefType, "", [MemAlloc]>:$result);
  let assemblyFormat = [{
    `` custom<ImplicitSSAName>($name) $kind ($assignment^)? attr-dict `:`
    type($result)
  }];
  let hasCanonicalizeMethod = 1;
}

def Velk_AssignedVariableOp : Velk_Op<"assigned_variable", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>,
    SameOperandsAndResultType, InferTypeOpInterface]> {
  let summary = "A named copy of a value";
  let description = [{
    Its result is its operand; the name keeps that of a dissolved variable or
    net. The canonicalizer drops a copy that repeats the name of the copy it
    copies, of the module input port it copies, or of a module output port it
    feeds.

    ```mlir
    %x = velk.assigned_variable %v : l8
    ```
  }];
  let arguments = (ins OptionalAttr<StrAttr>:$name, AnyUnpackedType:$input);
  let results = (outs AnyUnpackedType:$result);
  let assemblyFormat = [{
    `` custom<ImplicitSSAName>($name) $input attr-dict `:` type($input)
  }];
  let hasCanonicalizeMethod = 1;
}

//===----------------------------------------------------------------------===//
// Reads and assignments
//===----------------------------------------------------------------------===//

// The inference is hand-written so that a builder handed something other
// than a reference fails instead of casting.
def Velk_ReadOp : Velk_Op<"read", [
    DeclareOpInterfaceMethods<PromotableMemOpInterface>,
    PredOpTrait<"input and result types match",
                CPred<"::llvm::cast<::orvane::velk::RefType>($input.getType())"
                      ".getNestedType() == $result.getType()">>,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "The value behind a reference";
  let description = [{
    ```mlir
    %v = velk.read %x : <l8>
    ```
  }];
  let arguments = (ins Arg<AnyRefType, "", [MemRead]>:$input);
  let results = (outs AnyUnpackedType:$result);
  let assemblyFormat = "$input attr-dict `:` type($input)";
}

// An assignment of `src` through the reference `dst`; the written type is
// that of `src`. The operand order dst, src (, delay) is relied on by the
// storage canonicalizers.
class Velk_AssignOpBase<string mnemonic, list<Trait> traits, dag args,
                        string delayFormat>
    : Velk_Op<mnemonic, traits # [
        TypesMatchWith<"src and dst types match", "src", "dst",
            "::orvane::velk::RefType::get("
            "::llvm::cast<::orvane::velk::UnpackedType>($_self))">]> {
  let arguments = args;
  let assemblyFormat =
      "$dst `,` $src " # delayFormat # "attr-dict `:` type($src)";
}

class Velk_UndelayedAssignOp<string mnemonic, list<Trait> traits = [],
                             Arg dst = Arg<AnyRefType>>
    : Velk_AssignOpBase<mnemonic, traits,
                        (ins dst:$dst, AnyUnpackedType:$src), "">;

class Velk_DelayedAssignOp<string mnemonic, list<Trait> traits = []>
    : Velk_AssignOpBase<mnemonic, traits,
                        (ins AnyRefType:$dst, AnyUnpackedType:$src,
                             AnyTimeType:$delay), "`,` $delay ">;

def Velk_ContinuousAssignOp
    : Velk_UndelayedAssignOp<"assign", [HasParent<"SVModuleOp">]> {
  let summary = "Continuous assignment";
  let description = [{
    Drives `dst` with `src` for the whole simulation; stands directly in a
    module body.

    ```mlir
    velk.assign %x, %v : l8
    ```
  }];
}

def Velk_DelayedContinuousAssignOp
    : Velk_DelayedAssignOp<"delayed_assign", [HasParent<"SVModuleOp">]> {
  let summary = "Continuous assignment with a delay";
  let description = [{
    ```mlir
    velk.delayed_assign %x, %v, %d : l8
    ```
  }];
}

def Velk_BlockingAssignOp
    : Velk_UndelayedAssignOp<"blocking_assign",
        [DeclareOpInterfaceMethods<PromotableMemOpInterface>],
                             Arg<AnyRefType, "", [MemWrite]>> {
  let summary = "Blocking assignment";
  let description = [{
    ```mlir
    velk.blocking_assign %x, %v : l8
    ```
  }];
}

def Velk_NonBlockingAssignOp : Velk_UndelayedAssignOp<"nonblocking_assign"> {
  let summary = "Non-blocking assignment";
  let description = [{
    ```mlir
    velk.nonblocking_assign %x, %v : l8
    ```
  }];
}

def Velk_DelayedNonBlockingAssignOp
    : Velk_DelayedAssignOp<"delayed_nonblocking_assign"> {
  let summary = "Non-blocking assignment with a delay";
  let description = [{
    ```mlir
    velk.delayed_nonblocking_assign %x, %v, %d : l8
    ```
  }];
}

#endif // VELK_STRUCTUREOPS_TD
