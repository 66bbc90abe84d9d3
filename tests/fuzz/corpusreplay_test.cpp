// Replays the corpus of one fuzz target (VARIZ_FUZZ_CORPUS_DIR) through its entry point. A
// check of the target that fails, or an exception that escapes it, fails the test and names
// the input.
#include "fuzz/fuzzcheck.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

namespace variz::fuzz {

namespace {

struct CheckFailure
{
    std::string text;
};

} // namespace

void CheckFailed(const char* condition, const char* file, int line)
{
    throw CheckFailure{std::string(file) + ":" + std::to_string(line) + ": " + condition};
}

} // namespace variz::fuzz

TEST(FuzzCorpus, EveryInputIsReadWithoutAFault)
{
    const QDir dir(QStringLiteral(VARIZ_FUZZ_CORPUS_DIR));
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no inputs in " << VARIZ_FUZZ_CORPUS_DIR;
    for (const QFileInfo& info : files) {
        SCOPED_TRACE(info.fileName().toStdString());
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray input = file.readAll();
        try {
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
        } catch (const variz::fuzz::CheckFailure& failure) {
            ADD_FAILURE() << failure.text;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception escaped the reader: " << e.what();
        }
    }
}
