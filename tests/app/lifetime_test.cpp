// The proxy and the window without a bus: how a held object keeps the window
// hiding, and what its last release does.

#include "app/application.h"
#include "app/automation/autoproxy.h"
#include "ui/testwindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace civ::test {
namespace {

using Proxy = CTarnvaleCivilizationEditorDlgAutoProxy;

TEST(AutomationLifetime, EveryWayOfClosingOnlyHidesWhileAClientHolds) {
    CAutomationHost host(true);
    TestWindow w;
    host.SetMainWindow(&w);
    QSignalSpy finished(&w, &QDialog::finished);
    auto proxy = std::make_unique<Proxy>(host);
    ASSERT_EQ(w.AutoProxy().data(), proxy.get());
    ASSERT_EQ(proxy->Dialog(), &w);

    for (const CloseWay& way : CloseWays()) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << way.name;
        way.close(w);
        EXPECT_FALSE(w.isVisible()) << way.name;
        EXPECT_EQ(finished.count(), 0) << way.name;
        EXPECT_EQ(w.AutoProxy().data(), proxy.get()) << way.name;
    }

    // The last release of a copy started by automation ends the window's run.
    proxy.reset();
    EXPECT_EQ(w.AutoProxy().data(), nullptr);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(host.UserControl());
}

// The window's real run, as start-up runs it: each close happens on its own
// turn of the run's loop, so a close that ended the run would end it before
// the release.
TEST(AutomationLifetime, TheWindowsRunOutlastsEveryCloseUntilTheLastRelease) {
    CAutomationHost host(true);
    TestWindow w;
    host.SetMainWindow(&w);
    auto proxy = std::make_unique<Proxy>(host);
    QObject turns; // cancels the remaining turns should the run end early
    std::vector<std::string> stillShownAfter;

    std::function<void(std::size_t)> turn = [&](std::size_t i) {
        if (i == CloseWays().size()) {
            proxy.reset();
            return;
        }
        w.show();
        CloseWays()[i].close(w);
        if (w.isVisible()) {
            stillShownAfter.push_back(CloseWays()[i].name);
        }
        QTimer::singleShot(0, &turns, [&turn, i] { turn(i + 1); });
    };
    QTimer::singleShot(0, &turns, [&turn] { turn(0); });
    RunUntilFinished(w);

    EXPECT_EQ(proxy, nullptr) << "the run ended while a client held the window";
    EXPECT_TRUE(stillShownAfter.empty()) << stillShownAfter.front();
    EXPECT_FALSE(w.isVisible());
}

TEST(AutomationLifetime, EveryWayOfClosingClosesWhenNoClientHolds) {
    for (const CloseWay& way : CloseWays()) {
        TestWindow w;
        QSignalSpy finished(&w, &QDialog::finished);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << way.name;
        way.close(w);
        EXPECT_FALSE(w.isVisible()) << way.name;
        EXPECT_EQ(finished.count(), 1) << way.name;
    }
}

TEST(AutomationLifetime, LastReleaseInAUserStartedCopyOnlyUnlinks) {
    CAutomationHost host(false);
    TestWindow w;
    host.SetMainWindow(&w);
    QSignalSpy finished(&w, &QDialog::finished);
    w.show();
    auto proxy = std::make_unique<Proxy>(host);
    proxy.reset();
    EXPECT_EQ(w.AutoProxy().data(), nullptr);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(finished.count(), 0);

    // The window closes again as usual.
    QTest::mouseClick(w.Button("Ok"), Qt::LeftButton);
    EXPECT_EQ(finished.count(), 1);
}

TEST(AutomationLifetime, AWindowThatGoesFirstClearsEveryProxysPointer) {
    CAutomationHost host(true);
    auto w = std::make_unique<TestWindow>();
    host.SetMainWindow(w.get());
    auto first = std::make_unique<Proxy>(host);
    auto second = std::make_unique<Proxy>(host);
    w.reset();
    EXPECT_EQ(first->Dialog(), nullptr);
    EXPECT_EQ(second->Dialog(), nullptr);
    EXPECT_EQ(host.MainWindow(), nullptr);
    // Releasing them later touches no window (the sanitizer would tell).
    second.reset();
    first.reset();
    EXPECT_EQ(host.LiveObjects(), 0u);

    // A proxy made with no window serves none.
    Proxy orphan(host);
    EXPECT_EQ(orphan.Dialog(), nullptr);
}

TEST(AutomationLifetime, ASecondProxyKeepsTheWindowHidingUntilTheLastGoes) {
    for (const bool newestFirst : {true, false}) {
        SCOPED_TRACE(newestFirst ? "newest released first" : "oldest released first");
        CAutomationHost host(true);
        TestWindow w;
        host.SetMainWindow(&w);
        QSignalSpy finished(&w, &QDialog::finished);
        w.show();
        auto older = std::make_unique<Proxy>(host);
        auto newer = std::make_unique<Proxy>(host);
        EXPECT_EQ(w.AutoProxy().data(), newer.get()); // the window points at the newest

        std::unique_ptr<Proxy>& firstGone = newestFirst ? newer : older;
        std::unique_ptr<Proxy>& lastGone = newestFirst ? older : newer;
        firstGone.reset();
        EXPECT_EQ(w.AutoProxy().data(), lastGone.get());
        EXPECT_EQ(finished.count(), 0);
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(finished.count(), 0);

        lastGone.reset();
        EXPECT_EQ(w.AutoProxy().data(), nullptr);
        EXPECT_EQ(finished.count(), 1);
    }
}

TEST(AutomationLifetime, AWindowUnderAModalBoxStaysForTheUser) {
    CAutomationHost host(true);
    TestWindow w;
    host.SetMainWindow(&w);
    QSignalSpy finished(&w, &QDialog::finished);
    w.show();
    auto proxy = std::make_unique<Proxy>(host);

    QMessageBox box(QMessageBox::Information, "Tarnvale Civilization Editor", "busy",
                    QMessageBox::Ok, &w);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    proxy.reset();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(host.UserControl());
    box.close();

    // It is the user's now: closing it closes it.
    w.close();
    EXPECT_EQ(finished.count(), 1);
}

} // namespace
} // namespace civ::test
