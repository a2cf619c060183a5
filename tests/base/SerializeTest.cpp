/*
 * Takes a vector through JSON, binary, stream and file, and checks what happens when a step fails.
 * A failure gives an empty result and one logged error, while input that is simply absent gives an
 * empty result and no log entry. Saving either replaces the file as a whole or leaves the old one
 * untouched.
 */
#include "base/Serialize.h"

#include "base/Files.h"
#include "base/math/PVector3.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Valdrenne::Util::Serialize {
namespace {

constexpr PVector3 Point{1, 0.5f, -2};
// JSON cannot hold a NaN, so this value makes any attempt to write it fail.
constexpr PVector3 Unwritable{NAN, 0, 0};

TEST(Serialize, RoundTripsEveryForm) {
    EXPECT_EQ(ToJson(PVector3{0.1f, 0.5f, -2.5f}), R"({"x":0.1,"y":0.5,"z":-2.5})");
    EXPECT_EQ(FromJson<PVector3>(R"({"X":1,"other":2})"), PVector3::right());
    EXPECT_EQ(FromBin<PVector3>(ToBin(Point)), Point);
    std::stringstream stream = ToStream(Point);
    EXPECT_EQ(FromStream<PVector3>(stream), Point);
    // The second read succeeds as well, so reading does not depend on where the previous one left
    // the stream.
    EXPECT_EQ(FromStream<PVector3>(stream), Point);
}

TEST(Serialize, AbsenceIsSilentAndEachFailureIsOneError) {
    const Testing::LogCapture log;
    const Testing::TempFolder folder;
    EXPECT_EQ(ToJson(std::optional<PVector3>()), "");
    EXPECT_FALSE(FromJson<PVector3>(""));
    EXPECT_FALSE(FromJson<PVector3>("null"));
    EXPECT_FALSE(FromFile<PVector3>(folder.Path() / "missing"));
    // An empty file counts as absent even when a key is given; it is not reported as a failed
    // decryption.
    EXPECT_FALSE(FromFile<PVector3>(folder.Write("empty", ""), "12345678"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    EXPECT_FALSE(FromJson<PVector3>("{\"x\":"));
    EXPECT_FALSE(FromJson<PVector3>("{\"x\":[]}"));
    EXPECT_FALSE(FromFile<PVector3>(folder.Path()));
    EXPECT_EQ(ToJson(Unwritable), "");
    // One error each for the cut text, the list in place of a number, the folder read as a file
    // and the NaN.
    EXPECT_EQ(log.Errors().size(), 4);
}

TEST(Serialize, AFailedSaveKeepsTheOldFile) {
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "save.dat";
    ASSERT_TRUE(ToFile(Point, file, "12345678"));
    // The file starts with the UTF-8 byte order mark, and the missing brace shows that the JSON
    // was encrypted.
    EXPECT_THAT(*Files::Read(file), testing::AllOf(testing::StartsWith("\xEF\xBB\xBF"), Not(testing::HasSubstr("{"))));

    // An unwritable value, a key of the wrong length and no value at all each fail before the old
    // contents are lost.
    EXPECT_FALSE(ToFile(Unwritable, file, "12345678"));
    EXPECT_FALSE(ToFile(PVector3::up(), file, "short"));
    EXPECT_FALSE(ToFile(std::optional<PVector3>(), file));
    EXPECT_EQ(FromFile<PVector3>(file, "12345678"), Point);
}

TEST(Files, ReplacingKeepsPermissionsAndLeavesNothingBehind) {
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "new/secret";
    ASSERT_TRUE(Files::WriteAtomically(file, "one", Files::OwnerOnly));
    // No permissions are passed this time, so those of the replaced file have to be carried over.
    ASSERT_TRUE(Files::WriteAtomically(file, "two"));
    EXPECT_EQ(Files::Read(file), "two");
    EXPECT_EQ(std::filesystem::status(file).permissions(), Files::OwnerOnly);

    EXPECT_FALSE(Files::WriteAtomically(file.parent_path(), "a folder is in the way"));
    // The two entries are the folder "new" and the file in it; a leftover temporary file would
    // make three.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2);
}

} // namespace
} // namespace Valdrenne::Util::Serialize
