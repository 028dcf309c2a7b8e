// The places copies of the editor hold side by side.

#include "app/copyplace.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace civ {
namespace {

TEST(CopyPlace, EachCopyTakesTheLowestFreePlaceAndAGoneCopysPlaceIsFree) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto first = std::make_unique<CCopyPlace>(folder.path());
    const CCopyPlace second(folder.path());
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(second.Index(), 1);
    first.reset();
    EXPECT_EQ(CCopyPlace(folder.path()).Index(), 0);

    // The lock of a copy that died without removing it: its process is gone.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId(); // 0 once it has finished
    ASSERT_TRUE(gone.waitForFinished());
    QFile lock(folder.filePath(QStringLiteral("window-0.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\ntarnvale-civ-editor\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    EXPECT_EQ(CCopyPlace(folder.path()).Index(), 0);
}

TEST(CopyPlace, WithoutAFolderOrAFreePlaceACopyIsTheFirst) {
    EXPECT_EQ(CCopyPlace(QString()).Index(), 0);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<std::unique_ptr<CCopyPlace>> held;
    for (int i = 0; i < CCopyPlace::kPlaces; ++i) {
        held.push_back(std::make_unique<CCopyPlace>(folder.path()));
        EXPECT_EQ(held.back()->Index(), i);
    }
    EXPECT_EQ(CCopyPlace(folder.path()).Index(), 0);
}

TEST(CopyPlace, EachPlaceIsAStepDownAndRightStartingOverBeforeTheScreensEdge) {
    const QRect available(0, 0, 1000, 800);
    const QRect first(300, 200, 480, 306); // 220 pixels to the right, 294 below
    const struct {
        int place;
        QPoint at;
    } cases[] = {
        {0, {300, 200}}, {1, {330, 230}}, {7, {510, 410}}, {8, {300, 200}}, {9, {330, 230}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CascadedPosition(available, first, c.place), c.at) << c.place;
    }
    // A window that does not fit as it is stays where it is.
    EXPECT_EQ(CascadedPosition(QRect(0, 0, 400, 300), first, 1), first.topLeft());
}

} // namespace
} // namespace civ
