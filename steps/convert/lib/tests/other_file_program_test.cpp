// The tagged reader's refusals on a real program: the other-file step, the
// one that follows includes and descrambles libraries, ends with exit code 1
// and saves nothing on an include cycle, an include chain deeper than 64
// files, a connection key the list files cannot hold or an unusable pass
// phrase.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/keys.h"
#include "steps/convert/lib/other_file.h"
#include "steps/convert/lib/tests/project_fixture.h"

namespace {

TEST(OtherFileProgram, CyclesAndPassPhrasesThatCannotWorkEndTheStep) {
  const char kPass[] = "kpzh";
  struct Case {
    const char* what;
    const char* entry;
    const char* pass;  // null: unset
    std::string message;
  } cases[] = {
      {"a file including itself", "self.txt", kPass, "self.txt line 2: the include of"},
      {"a cycle through a subfolder", "a.txt", kPass, "cycle"},
      {"an include chain 65 deep", "c0.txt", kPass, "c64.txt line 1: the include of"},
      {"a tag word in a connection key", "tag.txt", kPass, "tag.txt line 1: the name \"T.J1:VAL:x\""},
      {"a wrong pass phrase", "lib.dremlib", "wxyz", "the library pass phrase does not fit this file"},
      {"no pass phrase", "lib.dremlib", nullptr, "no library pass phrase is set"},
  };
  for (const auto& c : cases) {
    if (c.pass)
      setenv(LIB_PASS_ENV, c.pass, 1);
    else
      unsetenv(LIB_PASS_ENV);
    ProjectFixture p;
    p.Write("self.txt", "[&]KeyA:a,KeyB:b,;\n[include]FILEPATH:self.txt,;\n");
    p.Write("a.txt", "[include]FILEPATH:sub\\b.txt,;\n");
    p.Write("sub/b.txt", "[include]FILEPATH:..\\a.txt,;\n");
    p.Write("lib.dremlib", Buf2Enc("[>]MODEL:X,;MAKER:Y,;\r\n", kPass));
    for (int i = 0; i < 65; ++i)
      p.Write("c" + std::to_string(i) + ".txt", "[include]FILEPATH:c" + std::to_string(i + 1) + ".txt,;\n");
    p.Write("c65.txt", "[&]KeyA:a,KeyB:b,;\n");
    p.Write("tag.txt", "[&]KeyA:S.U1.1,KeyB:T.J1:VAL:x,;\n");
    p.AddFile(ETC, c.entry, "");
    ASSERT_TRUE(p.Save());
    ts::RunResult r = p.Run("nostrel");
    EXPECT_EQ(r.code, 1) << c.what;
    EXPECT_NE(r.err.find("Error: [LoadOtherFile] "), std::string::npos) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    EXPECT_EQ((r.out + r.err).find("wxyz"), std::string::npos) << "the pass phrase is never shown";
    EXPECT_FALSE(p.SavedAnything("out")) << c.what;
  }
  unsetenv(LIB_PASS_ENV);
}

}  // namespace
