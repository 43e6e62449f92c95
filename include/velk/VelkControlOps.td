//===- VelkControlOps.td - Terminators, timing, assertions -*- tablegen -*-===//

#ifndef VELK_CONTROLOPS_TD
#define VELK_CONTROLOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "velk/VelkEnums.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Procedure terminators
//===----------------------------------------------------------------------===//

// A plain terminator without operands: neither return-like nor a region-branch
// terminator, so nothing relates it to the results of the enclosing body.
class Velk_ProcedureTerminatorOp<string mnemonic, list<Trait> traits = []>
    : Velk_Op<mnemonic, !listconcat(traits, [Terminator])> {
  let assemblyFormat = "attr-dict";
}

def Velk_ReturnOp : Velk_ProcedureTerminatorOp<"return", [
    ParentOneOf<["ProcedureOp", "CoroutineOp"]>, Pure
  ]> {
  let summary = "Leaves a procedure or coroutine body";
  let description = [{
    Ends a block that stands directly in the body of a `velk.procedure` or a
    `velk.coroutine`. It carries no values, even where the coroutine declares
    results.

    Example:

    ```mlir
    velk.coroutine @wait() {
      velk.return
    }
    ```
  }];
}

def Velk_UnreachableOp : Velk_ProcedureTerminatorOp<"unreachable"> {
  let summary = "Ends a block that control never reaches";
  let description = [{
    Ends a block in any region. It declares no effects, so it is never
    erased.

    Example:

    ```mlir
    velk.procedure initial {
      velk.unreachable
    }
    ```
  }];
}

//===----------------------------------------------------------------------===//
// Time values
//===----------------------------------------------------------------------===//

// The integer a time value converts to and from: `l64`.
def FourValuedI64 : FixedIntType<64, "FourValued">;

// A count of femtoseconds. The getter reads the low 64 bits, so that an
// unverified attribute of another width cannot trip it.
def TimeValueAttr : TypedUnsignedIntegerAttrBase<
    UI64, "uint64_t", "64-bit unsigned integer attribute"> {
  let convertFromStorage = "$_self.getValue().zextOrTrunc(64).getZExtValue()";
}

def Velk_ConstantTimeOp : Velk_Op<"constant_time", [Pure, ConstantLike]> {
  let summary = "A time literal";
  let description = [{
    A simulation time of `value` femtoseconds, the only time unit.

    ```mlir
    %t = velk.constant_time 250 fs
    ```
  }];
  let arguments = (ins TimeValueAttr:$value);
  let results = (outs AnyTimeType:$result);
  let assemblyFormat = "$value `fs` attr-dict";
  let hasFolder = 1;
}

def Velk_TimeBIOp : Velk_Op<"builtin.time"> {
  let summary = "The current simulation time, `$time`";
  let description = [{
    It declares no effects: each occurrence reads the time where it stands,
    and is never merged, erased or moved.

    ```mlir
    %now = velk.builtin.time
    ```
  }];
  let results = (outs AnyTimeType:$result);
  let assemblyFormat = "attr-dict";
}

def Velk_TimeToLogicOp : Velk_Op<"time_to_logic", [Pure]> {
  let summary = "A time value as a 64-bit four-valued integer";
  let description = [{
    The same 64 bits. Folds a time constant into an integer constant, and
    `velk.logic_to_time` back to its operand.

    ```mlir
    %l = velk.time_to_logic %t
    ```
  }];
  let arguments = (ins AnyTimeType:$input);
  let results = (outs FourValuedI64:$result);
  let assemblyFormat = "$input attr-dict";
  let hasFolder = 1;
}

def Velk_LogicToTimeOp : Velk_Op<"logic_to_time", [Pure]> {
  let summary = "A 64-bit four-valued integer as a time value";
  let description = [{
    The same 64 bits, with X and Z bits read as 0. Folds an integer constant
    into a time constant, and `velk.time_to_logic` back to its operand.

    ```mlir
    %t = velk.logic_to_time %l
    ```
  }];
  let arguments = (ins FourValuedI64:$input);
  let results = (outs AnyTimeType:$result);
  let assemblyFormat = "$input attr-dict";
  let hasFolder = 1;
}

//===----------------------------------------------------------------------===//
// Event and level controls
//===----------------------------------------------------------------------===//

// A wait whose one block describes what it waits for: the detections and the
// operations that compute the values they watch. No effects are declared, so
// a wait is never erased, merged or moved.
class Velk_WaitOp<string mnemonic, list<Trait> traits = []>
    : Velk_Op<mnemonic, !listconcat(traits, [SingleBlock, NoTerminator])> {
  let regions = (region SingleBlockRegion:$body);
  let assemblyFormat = "attr-dict-with-keyword $body";
}

def Velk_WaitEventOp : Velk_WaitOp<"wait_event", [NoRegionArguments]> {
  let summary = "Waits for one of the events its body detects";
  let description = [{
    An event control, `@(...)`. Each `velk.detect_event` directly in the body
    names one event; the body may also compute the values they watch. Its
    block takes no arguments.

    Example:

    ```mlir
    velk.wait_event {
      velk.detect_event posedge %clk : l1
      velk.detect_event negedge %rst_n if %en : l1
    }
    ```
  }];
}

def Velk_DetectEventOp : Velk_Op<"detect_event", [HasParent<"WaitEventOp">]> {
  let summary = "An event of the enclosing event control";
  let description = [{
    A change of `input` of the kind `edge` (`any` where the source names no
    edge), with an optional two-valued guard `condition` written after `if`.
    The watched value may be of any unpacked type.

    Example:

    ```mlir
    velk.detect_event posedge %clk if %en : l1
    ```
  }];
  let arguments = (ins Edge:$edge, AnyUnpackedType:$input,
                       Optional<BitType>:$condition);
  let assemblyFormat = [{
    $edge $input (`if` $condition^)? attr-dict `:` type($input)
  }];
}

def Velk_WaitLevelOp : Velk_WaitOp<"wait_level"> {
  let summary = "Waits until a level condition of its body holds";
  let description = [{
    A level control, `wait (...)`, whose conditions are the
    `velk.detect_level` operations directly in the body, together with the
    operations that compute them. Unlike `velk.wait_event`, its block may take
    arguments.

    Example:

    ```mlir
    velk.wait_level {
      %ready = velk.read %ready_ref : <l1>
      velk.detect_level %ready : l1
    }
    ```
  }];
}

def Velk_DetectLevelOp : Velk_Op<"detect_level", [HasParent<"WaitLevelOp">]> {
  let summary = "A condition of the enclosing level control";
  let description = [{
    A single bit of either domain that the enclosing `velk.wait_level`
    waits for.

    Example:

    ```mlir
    velk.detect_level %ready : l1
    ```
  }];
  let arguments = (ins SingleBitType:$condition);
  let assemblyFormat = "$condition attr-dict `:` type($condition)";
}

//===----------------------------------------------------------------------===//
// Delay control
//===----------------------------------------------------------------------===//

def Velk_WaitDelayOp : Velk_Op<"wait_delay"> {
  let summary = "Waits for a span of simulation time";
  let description = [{
    A delay control, `#delay`. It declares no effects, so it is never erased,
    merged or moved; it may stand in any region.

    Example:

    ```mlir
    %d = velk.constant_time 1000 fs
    velk.wait_delay %d
    ```
  }];
  let arguments = (ins AnyTimeType:$delay);
  let assemblyFormat = "$delay attr-dict";
}

//===----------------------------------------------------------------------===//
// Immediate assertions
//===----------------------------------------------------------------------===//

// An immediate or deferred assertion, assumption or cover statement: a
// condition, a mode and an optional label, directly in a procedure body. No
// effects are declared, so none is ever erased, merged or hoisted.
class Velk_ImmediateAssertionOp<string mnemonic>
    : Velk_Op<mnemonic, [HasParent<"ProcedureOp">]> {
  let arguments = (ins DeferAssert:$defer, SingleBitType:$condition,
                       OptionalAttr<StrAttr>:$label);
  let assemblyFormat = [{
    $defer $condition (`label` $label^)? attr-dict `:` type($condition)
  }];
}

def Velk_AssertOp : Velk_ImmediateAssertionOp<"assert"> {
  let summary = "An immediate or deferred assertion";
  let description = [{
    `assert`, `assert #0` or `assert final` of `condition`, as `defer` says
    (`immediate`, `observed` or `final`), with an optional `label`.

    Example:

    ```mlir
    velk.assert observed %c label "chk" : l1
    ```
  }];
}

def Velk_AssumeOp : Velk_ImmediateAssertionOp<"assume"> {
  let summary = "An immediate or deferred assumption";
  let description = [{
    `assume`, `assume #0` or `assume final` of `condition`, as `defer` says,
    with an optional `label`.

    Example:

    ```mlir
    velk.assume final %c : i1
    ```
  }];
}

def Velk_CoverOp : Velk_ImmediateAssertionOp<"cover"> {
  let summary = "An immediate or deferred cover statement";
  let description = [{
    `cover`, `cover #0` or `cover final` of `condition`, as `defer` says, with
    an optional `label`.

    Example:

    ```mlir
    velk.cover immediate %c label "seen" : i1
    ```
  }];
}

#endif // VELK_CONTROLOPS_TD
