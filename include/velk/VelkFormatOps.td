//===- VelkFormatOps.td - Format strings and system tasks --*- tablegen -*-===//

#ifndef VELK_FORMATOPS_TD
#define VELK_FORMATOPS_TD

include "velk/VelkOpBase.td"
include "velk/VelkConstraints.td"
include "velk/VelkEnums.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

//===----------------------------------------------------------------------===//
// Format-string fragments
//===----------------------------------------------------------------------===//

// A fragment of a message. Fragments describe text and render nothing, so
// they are pure; the result type is fixed and inferred.
class Velk_FormatFragmentOp<string mnemonic, list<Trait> traits = []>
    : Velk_Op<"fmt." # mnemonic, !listconcat(traits, [Pure])> {
  let results = (outs AnyFormatStringType:$result);
}

def Velk_FormatLiteralOp : Velk_FormatFragmentOp<"literal"> {
  let summary = "Fixed text";
  let description = [{
    The text as written, with MLIR's string escapes.

    ```mlir
    %0 = velk.fmt.literal "count = "
    ```
  }];
  let arguments = (ins StrAttr:$literal);
  let assemblyFormat = "$literal attr-dict";
}

def Velk_FormatConcatOp : Velk_FormatFragmentOp<"concat"> {
  let summary = "Format strings joined in operand order";
  let description = [{
    Any number of format strings, none included. The concatenation is kept
    as written: one operand is not replaced by itself, and nested
    concatenations are not flattened.

    ```mlir
    %0 = velk.fmt.concat (%label, %value)
    %1 = velk.fmt.concat ()
    ```
  }];
  let arguments = (ins Variadic<AnyFormatStringType>:$inputs);
  let assemblyFormat = "` ` `(` $inputs `)` attr-dict";
}

def Velk_FormatCharOp : Velk_FormatFragmentOp<"char"> {
  let summary = "A character taken from an integer, `%c`";
  let description = [{
    ```mlir
    %0 = velk.fmt.char %c : i8
    ```
  }];
  let arguments = (ins SimpleBitVectorTypeWithArticle:$value);
  let assemblyFormat = "$value `:` type($value) attr-dict";
}

def Velk_FormatHierPathOp : Velk_FormatFragmentOp<"hier_path"> {
  let summary = "The hierarchical path of the current scope, `%m`";
  let description = [{
    With `escaped`, the path is given with escaped identifiers.

    ```mlir
    %0 = velk.fmt.hier_path
    %1 = velk.fmt.hier_path escaped
    ```
  }];
  let arguments = (ins UnitAttr:$useEscapes);
  let assemblyFormat = "(`escaped` $useEscapes^)? attr-dict";
}

def Velk_FormatIntOp : Velk_FormatFragmentOp<"int"> {
  let summary = "An integer in a radix, aligned and padded in its field";
  let description = [{
    `width` is the minimum field width; `signed` reads the value as a signed
    number. Nothing relates the width to the operand's width.

    ```mlir
    %0 = velk.fmt.int hex_lower %v, align left, pad zero width 8 signed : l32
    ```
  }];
  // The attributes are checked in this order: format, alignment, padding,
  // then the two optional ones.
  let arguments = (ins SimpleBitVectorTypeWithArticle:$value,
                       IntFormat:$format,
                       IntAlign:$alignment,
                       IntPadding:$padding,
                       OptionalAttr<I32Attr>:$specifierWidth,
                       UnitAttr:$isSigned);
  let assemblyFormat = [{
    $format $value `,` `align` $alignment `,` `pad` $padding
    (`width` $specifierWidth^)? (`signed` $isSigned^)? attr-dict
    `:` type($value)
  }];
}

def Velk_FormatRealOp : Velk_FormatFragmentOp<"real"> {
  let summary = "A real number in a style, aligned in its field";
  let description = [{
    ```mlir
    %0 = velk.fmt.real exponential %r, align right fieldWidth 12 fracDigits 3 : f64
    ```
  }];
  let arguments = (ins AnyRealType:$value,
                       RealFormat:$format,
                       IntAlign:$alignment,
                       OptionalAttr<I32Attr>:$fieldWidth,
                       OptionalAttr<I32Attr>:$fracDigits);
  let assemblyFormat = [{
    $format $value `,` `align` $alignment
    (`fieldWidth` $fieldWidth^)? (`fracDigits` $fracDigits^)? attr-dict
    `:` type($value)
  }];
}

def Velk_FormatStringOp : Velk_FormatFragmentOp<"string"> {
  let summary = "A string in its field, `%s`";
  let description = [{
    Each of the field's width, alignment and padding is optional and is
    written after a comma, in that order, when present.

    ```mlir
    %0 = velk.fmt.string %s, width 10, alignment left, padding zero
    %1 = velk.fmt.string %s, padding zero
    ```
  }];
  // The attributes are checked in this order: width, alignment, padding.
  let arguments = (ins AnyStringType:$str,
                       OptionalAttr<I32Attr>:$width,
                       OptionalAttr<IntAlign>:$alignment,
                       OptionalAttr<IntPadding>:$padding);
  let assemblyFormat = [{
    $str `` custom<FieldLayout>($width, $alignment, $padding) attr-dict
  }];
}

//===----------------------------------------------------------------------===//
// Display, severity and simulation control
//===----------------------------------------------------------------------===//

// A system task. It declares no effects, so it is never erased, merged or
// moved.
class Velk_SystemTaskOp<string mnemonic, list<Trait> traits = []>
    : Velk_Op<"builtin." # mnemonic, traits>;

def Velk_DisplayBIOp : Velk_SystemTaskOp<"display"> {
  let summary = "Prints a message, `$display`";
  let description = [{
    ```mlir
    velk.builtin.display %msg
    ```
  }];
  let arguments = (ins AnyFormatStringType:$message);
  let assemblyFormat = "$message attr-dict";
}

def Velk_SeverityBIOp : Velk_SystemTaskOp<"severity"> {
  let summary = "Prints a message at a severity, `$info` to `$fatal`";
  let description = [{
    ```mlir
    velk.builtin.severity warning %msg
    ```
  }];
  let arguments = (ins Severity:$severity, AnyFormatStringType:$message);
  let assemblyFormat = "$severity $message attr-dict";
}

def Velk_FinishBIOp : Velk_SystemTaskOp<"finish"> {
  let summary = "Finishes the simulation with an exit code, `$finish`";
  let description = [{
    The 8-bit code prints as a signed number: 255 reads back from `-1`.

    ```mlir
    velk.builtin.finish 0
    ```
  }];
  let arguments = (ins I8Attr:$exitCode);
  let assemblyFormat = "$exitCode attr-dict";
}

def Velk_FinishMessageBIOp : Velk_SystemTaskOp<"finish_message"> {
  let summary = "The message of a finishing simulation";
  let description = [{
    `withStats` says whether the message includes statistics.

    ```mlir
    velk.builtin.finish_message true
    ```
  }];
  let arguments = (ins I1Attr:$withStats);
  let assemblyFormat = "$withStats attr-dict";
}

def Velk_StopBIOp : Velk_SystemTaskOp<"stop"> {
  let summary = "Stops the simulation, `$stop`";
  let description = [{
    ```mlir
    velk.builtin.stop
    ```
  }];
  let assemblyFormat = "attr-dict";
}

//===----------------------------------------------------------------------===//
// Files
//===----------------------------------------------------------------------===//

def Velk_FOpenBIOp : Velk_SystemTaskOp<"fopen"> {
  let summary = "Opens a file and yields its descriptor, `$fopen`";
  let description = [{
    Without `mode` the file opens as `$fopen` with one argument does.

    ```mlir
    %fd = velk.builtin.fopen %name mode = w
    ```
  }];
  let arguments = (ins AnyStringType:$filename,
                       OptionalAttr<FOpenMode>:$mode);
  let results = (outs TwoValuedI32:$fd);
  let assemblyFormat = "$filename (`mode` `=` $mode^)? attr-dict";
}

def Velk_FCloseBIOp : Velk_SystemTaskOp<"fclose"> {
  let summary = "Closes a file, `$fclose`";
  let description = [{
    ```mlir
    velk.builtin.fclose %fd
    ```
  }];
  let arguments = (ins TwoValuedI32:$fd);
  let assemblyFormat = "$fd attr-dict";
}

def Velk_FFlushBIOp : Velk_SystemTaskOp<"fflush"> {
  let summary = "Flushes one file or, without a descriptor, all, `$fflush`";
  let description = [{
    Without a descriptor and before an operation with results, it prints an
    empty dictionary, so that the next result is not read as a descriptor.

    ```mlir
    velk.builtin.fflush %fd
    velk.builtin.fflush {}
    %0 = velk.builtin.fopen %name
    ```
  }];
  let arguments = (ins Optional<TwoValuedI32>:$fd);
  let assemblyFormat = "`` custom<FlushDescriptor>($fd, attr-dict)";
}

def Velk_FDisplayBIOp : Velk_SystemTaskOp<"fdisplay"> {
  let summary = "Writes a message to a file, `$fdisplay`";
  let description = [{
    ```mlir
    velk.builtin.fdisplay %fd, %msg
    ```
  }];
  let arguments = (ins TwoValuedI32:$fd, AnyFormatStringType:$message);
  let assemblyFormat = "$fd `,` $message attr-dict";
}

//===----------------------------------------------------------------------===//
// Plus arguments and random ranges
//===----------------------------------------------------------------------===//

def Velk_PlusArgsTestBIOp : Velk_SystemTaskOp<"plusargs_test"> {
  let summary = "Whether a plus argument is given, `$test$plusargs`";
  let description = [{
    The text is kept as written and never interpreted.

    ```mlir
    %0 = velk.builtin.plusargs_test "verbose" : i1
    ```
  }];
  let arguments = (ins StrAttr:$formatString);
  let results = (outs BitType:$result);
  let assemblyFormat = "$formatString attr-dict `:` type($result)";
}

def Velk_PlusArgsValueBIOp : Velk_SystemTaskOp<"plusargs_value", [
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>]> {
  let summary = "The value of a plus argument, `$value$plusargs`";
  let description = [{
    `found` says whether the plus argument is given; `result` is its value,
    of a type the creator chooses.

    ```mlir
    %found, %result = velk.builtin.plusargs_value "seed=%d" : i1, i32
    ```
  }];
  let arguments = (ins StrAttr:$formatString);
  let results = (outs BitType:$found, AnyUnpackedType:$result);
  let assemblyFormat = [{
    $formatString attr-dict `:` type($found) `,` type($result)
  }];
}

// The seed of a random range: storage of a 32-bit two-valued integer.
def TwoValuedI32RefType
    : VelkRefOf<TwoValuedI32.predicate,
                "ref of 32-bit two-valued integer type">,
      BuildableType<!strconcat("::orvane::velk::RefType::get(",
                               TwoValuedI32.builderCall, ")")>;

def Velk_UrandomRangeBIOp : Velk_SystemTaskOp<"urandom_range"> {
  let summary = "A random number in a range, `$urandom_range`";
  let description = [{
    The optional seed is the storage the generator reads and updates.

    ```mlir
    %0 = velk.builtin.urandom_range %a, %b
    %1 = velk.builtin.urandom_range %a, %b, %seed
    ```
  }];
  let arguments = (ins TwoValuedI32:$lhs, TwoValuedI32:$rhs,
                       Optional<TwoValuedI32RefType>:$seed);
  let results = (outs TwoValuedI32:$result);
  let assemblyFormat = "$lhs `,` $rhs (`,` $seed^)? attr-dict";
}

#endif // VELK_FORMATOPS_TD
