// RUN: velk-opt %s --split-input-file --verify-diagnostics

// `@name` cannot spell the empty name, so the generic form, bytecode and
// builders must not get one past the verifier: the custom form would print a
// placeholder that no parser reads back.

//===----------------------------------------------------------------------===//
// Names that operations define
//===----------------------------------------------------------------------===//

// expected-error @+1 {{'velk.module' op failed to verify that the symbol name is not empty}}
"velk.module"() <{sym_name = "", module_type = !hw.modty<>}> ({
  "velk.output"() : () -> ()
}) : () -> ()

// -----

// expected-error @+1 {{'velk.global_variable' op failed to verify that the symbol name is not empty}}
"velk.global_variable"() <{sym_name = "", type = !velk.i1}> ({}) : () -> ()

// -----

// The custom form reads a quoted empty name; the verifier refuses it there too.
// expected-error @+1 {{'velk.global_variable' op failed to verify that the symbol name is not empty}}
velk.global_variable @"" : !velk.i1

// -----

// expected-error @+1 {{'velk.coroutine' op failed to verify that the symbol name is not empty}}
"velk.coroutine"() <{sym_name = "", function_type = () -> ()}> ({
  "velk.return"() : () -> ()
}) : () -> ()

// -----

// expected-error @+1 {{'velk.func.dpi' op failed to verify that the symbol name is not empty}}
"velk.func.dpi"() <{sym_name = "", function_type = () -> (),
                    dpi_arg_dirs = [], dpi_arg_names = []}> ({}) : () -> ()

// -----

// expected-error @+1 {{'velk.class.classdecl' op failed to verify that the symbol name is not empty}}
"velk.class.classdecl"() <{sym_name = ""}> ({^bb0:}) : () -> ()

// -----

velk.class.classdecl @C {
  // expected-error @+1 {{'velk.class.propertydecl' op failed to verify that the symbol name is not empty}}
  "velk.class.propertydecl"() <{sym_name = "", type = !velk.i32}> : () -> ()
}

// -----

velk.class.classdecl @C {
  // expected-error @+1 {{'velk.class.methoddecl' op failed to verify that the symbol name is not empty}}
  "velk.class.methoddecl"() <{sym_name = "", function_type = () -> ()}> : () -> ()
}

// -----

velk.class.classdecl @C {
  velk.class.methoddecl @m -> @f : () -> ()
}
func.func @f() {
  return
}
velk.vtable @C::@vtable {
  // expected-error @+1 {{'velk.vtable_entry' op failed to verify that the symbol name is not empty}}
  "velk.vtable_entry"() <{name = "", target = @f}> : () -> ()
}

// -----

//===----------------------------------------------------------------------===//
// References that nothing resolves, in the root or a nested part
//===----------------------------------------------------------------------===//

// expected-error @+1 {{'velk.class.classdecl' op failed to verify that no symbol in 'base' is empty}}
"velk.class.classdecl"() <{sym_name = "C", base = @""}> ({^bb0:}) : () -> ()

// -----

// expected-error @+1 {{'velk.class.classdecl' op failed to verify that no symbol in 'base' is empty}}
"velk.class.classdecl"() <{sym_name = "C", base = @pkg::@""}> ({^bb0:}) : () -> ()

// -----

// Any reference of the list.
// expected-error @+1 {{'velk.class.classdecl' op failed to verify that no symbol in 'implementedInterfaces' is empty}}
"velk.class.classdecl"() <{sym_name = "C",
                           implementedInterfaces = [@I, @I::@""]}> ({^bb0:}) : () -> ()

// -----

velk.class.classdecl @C {
  // expected-error @+1 {{'velk.class.methoddecl' op failed to verify that no symbol in 'impl' is empty}}
  "velk.class.methoddecl"() <{sym_name = "m", function_type = () -> (),
                              impl = @f::@""}> : () -> ()
}

// -----

// Only the root of a table's name is resolved.
velk.class.classdecl @C {}
// expected-error @+1 {{'velk.vtable' op failed to verify that no symbol in 'sym_name' is empty}}
"velk.vtable"() <{sym_name = @C::@""}> ({^bb0:}) : () -> ()

// -----

// Only the leaf of a method reference is resolved; an empty leaf is the
// operation's own "empty method name", once the class is known.
velk.class.classdecl @C {
  velk.class.methoddecl @m : (!velk.class<@C>) -> ()
}
func.func @f(%c: !velk.class<@C>) {
  // expected-error @+1 {{'velk.vtable.load_method' op failed to verify that no scope in 'methodSym' is empty}}
  %0 = "velk.vtable.load_method"(%c) <{methodSym = @C::@""::@m}>
      : (!velk.class<@C>) -> ((!velk.class<@C>) -> ())
  return
}

// -----

velk.class.classdecl @C {
  velk.class.methoddecl @m : (!velk.class<@C>) -> ()
}
func.func @f(%c: !velk.class<@C>) {
  // expected-error @+1 {{'velk.vtable.load_method' op failed to verify that no scope in 'methodSym' is empty}}
  %0 = "velk.vtable.load_method"(%c) <{methodSym = @""::@m}>
      : (!velk.class<@C>) -> ((!velk.class<@C>) -> ())
  return
}

// -----

// A class handle type names its class without resolving it.
// expected-error @+1 {{class symbol must not contain an empty name}}
func.func private @f(!velk.class<@pkg::@"">)

// -----

// expected-error @+1 {{class symbol must not contain an empty name}}
func.func private @f(!velk.class<@"">)
