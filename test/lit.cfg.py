# -*- Python -*-

import os

import lit.formats
from lit.llvm import llvm_config

config.name = "velk"
config.test_format = lit.formats.ShTest(not llvm_config.use_lit_shell)
config.suffixes = [".mlir"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.velk_obj_root, "test")
config.excludes = ["CMakeLists.txt", "lit.cfg.py", "lit.site.cfg.py"]

# Sanitizer builds: MLIR's archives are not instrumented while LLVM's headers
# poison allocator memory under ASan, so user poisoning must stay off.
for var in ["ASAN_OPTIONS", "UBSAN_OPTIONS"]:
    if var in os.environ:
        config.environment[var] = os.environ[var]

llvm_config.use_default_substitutions()
llvm_config.with_environment("PATH", config.llvm_tools_dir, append_path=True)
llvm_config.add_tool_substitutions(["velk-opt"], [config.velk_tools_dir])
