// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// Runs `step` on the message box once it is open.
void WhenBoxIsOpen(std::function<void(QMessageBox &)> step)
{
    // ShowMessage blocks until the box is answered, so the step is queued beforehand and runs from
    // the box's own event loop.
    QTimer::singleShot(0, [step] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        step(*box);
    });
}

QPushButton *ButtonWithText(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons()) {
        // The text is compared with its mnemonic mark, so "&Ja" matches where "Ja" would not.
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}
} // namespace

TEST(MessageBox, AYesNoBoxIgnoresEscapeAndClosingUntilAButtonIsChosen)
{
    WhenBoxIsOpen([](QMessageBox &box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        box.close();
        // Key press and close are both delivered synchronously, so a box that had accepted either
        // would already be hidden here.
        EXPECT_TRUE(box.isVisible());
        ButtonWithText(box, "&Ja")->click();
    });
    // The click on "&Ja" is what lets this call return, and it must be the answer reported.
    EXPECT_EQ(ShowMessage(nullptr, "Weiter?", "Fehler", MessageButtons::YesNo, MessageIcon::Stop),
              MessageAnswer::Yes);
}

TEST(MessageBox, EscapeOnABoxWithCancelAnswersCancel)
{
    WhenBoxIsOpen([](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(ShowMessage(nullptr, "Nochmal?", "Ortolan", MessageButtons::RetryCancel,
                          MessageIcon::Stop),
              MessageAnswer::Cancel);
}

TEST(MessageBox, AShortTextStillLeavesRoomForTheWholeCaption)
{
    const QString caption = QStringLiteral("Schwerer Fehler bei Programmausführung");
    int boxWidth = 0;
    int captionWidth = 0;
    // Capturing by reference works because the step runs before ShowMessage returns, while the
    // locals still exist.
    WhenBoxIsOpen([&](QMessageBox &box) {
        boxWidth = box.width();
        // Title bars draw the caption in a bold face, beside an icon and
        // three buttons of about 32 pixels each.
        QFont titleFont = box.font();
        // Measuring in the regular weight would usually give a narrower caption and weaken the
        // check.
        titleFont.setBold(true);
        captionWidth = QFontMetrics(titleFont).horizontalAdvance(caption);
        ButtonWithText(box, "&Ja")->click();
    });
    ShowMessage(nullptr, "Weltkarte konnte nicht geladen werden. Weiter?", caption, MessageButtons::YesNo,
                MessageIcon::Stop);
    // The icon and three buttons add 4 * 32 = 128 pixels, so a caption 300 pixels wide needs a box
    // of at least 428.
    EXPECT_GE(boxWidth, captionWidth + 4 * 32);
}
