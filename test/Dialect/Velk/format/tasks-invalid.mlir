// RUN: velk-opt %s --split-input-file --verify-diagnostics

func.func @f(%s: !velk.string) {
  // expected-error @+2 {{use of value '%s' expects different type than prior uses: '!velk.format_string' vs '!velk.string'}}
  // expected-note @-2 {{prior use here}}
  velk.builtin.display %s
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.builtin.display' op operand #0 must be a format string type, but got '!velk.string'}}
  "velk.builtin.display"(%s) : (!velk.string) -> ()
  return
}

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{'velk.builtin.display' op requires zero results}}
  %0 = "velk.builtin.display"(%m) : (!velk.format_string) -> !velk.i1
  return
}

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{this operation does not support properties}}
  "velk.builtin.display"(%m) <{severity = 0 : i32}> : (!velk.format_string) -> ()
  return
}

// -----

// Keywords are case-sensitive; a word outside the list is no string.
func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'severity' [info, warning, error, fatal]}}
  velk.builtin.severity Error %m
  return
}

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'severity' [info, warning, error, fatal]}}
  velk.builtin.severity note %m
  return
}

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{invalid severity attribute specification: "note"}}
  velk.builtin.severity "note" %m
  return
}

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{'velk.builtin.severity' op requires attribute 'severity'}}
  velk.builtin.severity "" %m
  return
}

// -----

// The severity comes before the message.
func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{expected string or keyword containing one of the following enum values for attribute 'severity' [info, warning, error, fatal]}}
  velk.builtin.severity %m error
  return
}

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{'velk.builtin.severity' op attribute 'severity' failed to satisfy constraint: Diagnostic severity}}
  velk.builtin.severity info %m {severity = 4 : i32}
  return
}

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{Invalid attribute `severity` in property conversion: 4 : i32}}
  "velk.builtin.severity"(%m) <{severity = 4 : i32}> : (!velk.format_string) -> ()
  return
}

// -----

// Presence before the operand.
func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.builtin.severity' op requires attribute 'severity'}}
  "velk.builtin.severity"(%s) : (!velk.string) -> ()
  return
}

// -----

func.func @f(%s: !velk.string) {
  // expected-error @+1 {{'velk.builtin.severity' op operand #0 must be a format string type, but got '!velk.string'}}
  "velk.builtin.severity"(%s) <{severity = 0 : i32}> : (!velk.string) -> ()
  return
}

// -----

// A boolean is an integer attribute, of the wrong width.
// expected-error @+1 {{'velk.builtin.finish' op attribute 'exitCode' failed to satisfy constraint: 8-bit signless integer attribute}}
velk.builtin.finish true

// -----

// expected-error @+1 {{invalid kind of attribute specified}}
velk.builtin.finish "1"

// -----

// expected-error @+1 {{integer constant out of range for attribute}}
velk.builtin.finish 256

// -----

// expected-error @+1 {{'velk.builtin.finish' op attribute 'exitCode' failed to satisfy constraint: 8-bit signless integer attribute}}
velk.builtin.finish 0 {exitCode = 1 : i32}

// -----

// expected-error @+1 {{'velk.builtin.finish' op requires attribute 'exitCode'}}
"velk.builtin.finish"() : () -> ()

// -----

// The dictionary form takes an integer of any type; the verifier then
// refuses it.
// expected-error @+1 {{'velk.builtin.finish' op attribute 'exitCode' failed to satisfy constraint: 8-bit signless integer attribute}}
"velk.builtin.finish"() <{exitCode = 0 : ui8}> : () -> ()

// -----

// expected-error @+1 {{Invalid attribute `exitCode` in property conversion: "0"}}
"velk.builtin.finish"() <{exitCode = "0"}> : () -> ()

// -----

// expected-error @+1 {{integer constant out of range for attribute}}
velk.builtin.finish_message 2

// -----

// expected-error @+1 {{'velk.builtin.finish_message' op attribute 'withStats' failed to satisfy constraint: 1-bit signless integer attribute}}
velk.builtin.finish_message true {withStats = 1 : i8}

// -----

// expected-error @+1 {{'velk.builtin.finish_message' op attribute 'withStats' failed to satisfy constraint: 1-bit signless integer attribute}}
"velk.builtin.finish_message"() <{withStats = 1 : i32}> : () -> ()

// -----

// expected-error @+1 {{'velk.builtin.finish_message' op requires attribute 'withStats'}}
"velk.builtin.finish_message"() : () -> ()

// -----

// expected-error @+1 {{Invalid attribute `withStats` in property conversion: unit}}
"velk.builtin.finish_message"() <{withStats}> : () -> ()

// -----

func.func @f(%m: !velk.format_string) {
  // expected-error @+1 {{'velk.builtin.stop' op requires zero operands}}
  "velk.builtin.stop"(%m) : (!velk.format_string) -> ()
  return
}

// -----

// expected-error @+1 {{this operation does not support properties}}
"velk.builtin.stop"() <{a = 1}> : () -> ()
