// The core's texts to translate: their English form, and the platform file
// messages read back as texts.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "core/storage/DataFile.h"
#include "core/storage/DataFileResult.h"
#include "core/text/UserText.h"

namespace {

TEST(UserTextTest, PutsEachArgumentInOnceAndLeavesOtherPercentSigns)
{
    // An argument holding "%2" is not filled again; "%" before anything but
    // a digit 1 to 9, and a placeholder without its argument, stay.
    EXPECT_EQ(fillPlaceholders("%1 and %2, 100 %, %3", {"a%2", "b"}), "a%2 and b, 100 %, %3");
    EXPECT_EQ(fillPlaceholders("%1-%1", {"x"}), "x-x");
    const UserText nested(PQ_TEXT("Test", "The file \"%1\" could not be read: %2."),
                          {std::string("50%1.pqd"), UserText(PQ_TEXT("Test", "I/O error %1"), {std::string("5")})});
    EXPECT_EQ(nested.english(), "The file \"50%1.pqd\" could not be read: I/O error 5.");
}

TEST(UserTextTest, CountChoosesTheEnglishSingularOrPlural)
{
    const auto bytes = [](long long n) {
        return UserText(PQ_TEXT_N("Test", "%n bytes follow %1", "%n byte follows %1"), n, {std::string("it")})
            .english();
    };
    EXPECT_EQ(bytes(0), "0 bytes follow it");
    EXPECT_EQ(bytes(1), "1 byte follows it");
    EXPECT_EQ(bytes(12), "12 bytes follow it");
}

TEST(UserTextTest, PlatformFileMessagesReadBackAsTextsToTranslate)
{
    for (const int err : {ENOENT, EACCES, ENOSPC, EIO, EBADF}) {
        const std::string message = ioErrorMessage(err);
        const UserText text = fileErrorText(message);
        EXPECT_FALSE(text.isVerbatim()) << message;
        EXPECT_EQ(text.english(), message);
    }
    for (const std::string message :
         {"Read beyond end of file", "Could not create a temporary file beside /home/me/debt.pqd"}) {
        EXPECT_FALSE(fileErrorText(message).isVerbatim()) << message;
        EXPECT_EQ(fileErrorText(message).english(), message);
    }
    EXPECT_TRUE(fileErrorText("Something else").isVerbatim());
}

}  // namespace
