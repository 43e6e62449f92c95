"""A lit format that makes every design in examples/ a test.

Each example goes through the pipeline of `make run`, and the text that
prints must read back to the same text. Example files carry no RUN lines; the
commands are the same for all of them.
"""

import os

import lit.formats
import lit.Test
import lit.TestRunner


class ExampleTest(lit.Test.Test):
    """A test whose source lies outside the test tree."""

    def getSourcePath(self):
        return self.file_path


class ExampleFormat(lit.formats.ShTest):
    def __init__(self, execute_external, examples, pipeline):
        super().__init__(execute_external)
        self.examples = examples
        self.pipeline = pipeline

    def getTestsInDirectory(self, testSuite, path_in_suite, litConfig, localConfig):
        for name in sorted(os.listdir(self.examples)):
            if name.endswith(".mlir"):
                yield ExampleTest(
                    testSuite,
                    path_in_suite + (name,),
                    localConfig,
                    file_path=os.path.join(self.examples, name),
                )

    def execute(self, test, litConfig):
        return lit.TestRunner.executeShTest(
            test,
            litConfig,
            self.execute_external,
            preamble_commands=[
                f"velk-opt %s {self.pipeline} --verify-roundtrip -o %t",
                "velk-opt %t --verify-roundtrip -o %t.again",
                "diff %t %t.again",
            ],
        )
