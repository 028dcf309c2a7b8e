// The program's cache files: read whole or not at all, and only the newest
// kept.

#include "civio/programcache.h"
#include "testenv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

// Writes a cache file and reads it back under different size limits, then fills a separate folder
// with files of known age and prunes it. The first read must find nothing, so it has to come
// before the write.
TEST(ProgramCache, AFileIsReadWholeOrNotAtAllAndOnlyTheNewestAreKept) {
    const QString path = ProgramCacheFile(QStringLiteral("part/kept.bin"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_FALSE(ReadProgramCacheFile(path, 100).has_value());
    ASSERT_TRUE(WriteProgramCacheFile(path, QByteArrayView("0123456789")));
    // The limit is inclusive: ten bytes pass a limit of 10 and fail one of 9.
    EXPECT_EQ(ReadProgramCacheFile(path, 10), QByteArray("0123456789"));
    EXPECT_FALSE(ReadProgramCacheFile(path, 9).has_value()); // larger than asked
    // A folder in the file's place reads as nothing.
    EXPECT_FALSE(ReadProgramCacheFile(QFileInfo(path).absolutePath(), 100).has_value());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Times are set by hand, a minute apart, since files made this quickly could share one; 0.bin
    // is the newest.
    for (int age = 0; age < 5; ++age) {
        QFile file(folder.filePath(QStringLiteral("%1.bin").arg(age)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(now.addSecs(-60 * age), QFileDevice::FileModificationTime));
    }
    // Older than all the others, yet it stays because it does not match "*.bin".
    QFile other(folder.filePath(QStringLiteral("old.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    ASSERT_TRUE(other.setFileTime(now.addDays(-9), QFileDevice::FileModificationTime));
    other.close();
    KeepNewestProgramCacheFiles(folder.path(), QStringLiteral("*.bin"), 2);
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::Files, QDir::Name),
        (QStringList{QStringLiteral("0.bin"), QStringLiteral("1.bin"), QStringLiteral("old.txt")}));
}

} // namespace
} // namespace civ::test
