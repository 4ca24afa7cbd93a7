// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogBuilder.h"
#include "platform/TemplateDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// On the indicator: a check box or radio button answers only there and on its text.
void Click(QAbstractButton *button)
{
    // Without a position QTest clicks the centre, which may lie beyond a short text. Four pixels
    // from the left edge at half height hits the indicator whatever the button's width.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

// The order of the controls matters to the tests: the label stands directly before the edit it
// leads to, and the second group box separates the radio buttons 30 and 31 from 40 and 41. Check
// box 11 lacks S::Automatic on purpose, as the counterpart to 10. Controls that no test looks up
// by number have the id -1.
DialogTemplate SampleTemplate()
{
    using K = ControlKind;
    namespace S = ControlStyle;
    return DialogTemplate{
        QStringLiteral("PROBE"),
        QStringLiteral("Probe"),
        10, 10, 160, 100,
        QStringLiteral("Helv"),
        8,
        {
            {-1, K::Label, QStringLiteral("&Jahr"), 4, 4, 30, 8},
            {20, K::Edit, QString(), 4, 14, 30, 12, S::None, 4},
            {10, K::CheckBox, QStringLiteral("&Auto"), 40, 14, 50, 12, S::Automatic},
            {11, K::CheckBox, QStringLiteral("&Hand"), 40, 28, 50, 12},
            {-1, K::GroupBox, QStringLiteral("Eins"), 4, 40, 70, 40},
            {30, K::RadioButton, QStringLiteral("a"), 8, 50, 40, 10, S::Automatic},
            {31, K::RadioButton, QStringLiteral("b"), 8, 62, 40, 10, S::Automatic},
            {-1, K::GroupBox, QStringLiteral("&Zwei"), 80, 40, 70, 40},
            {40, K::RadioButton, QStringLiteral("c"), 84, 50, 40, 10, S::Automatic},
            {41, K::RadioButton, QStringLiteral("d"), 84, 62, 40, 10, S::Automatic},
            {50, K::ListBox, QString(), 100, 4, 50, 30, S::Sorted},
            {1, K::PushButton, QStringLiteral("&Ok"), 4, 84, 30, 14, S::DefaultButton},
            {2, K::PushButton, QStringLiteral("&Abbruch"), 40, 84, 30, 14},
        },
    };
}
} // namespace

// The fixed example below uses base units of 6 by 13: x is 8 * 6 / 4 = 12, y is 16 * 13 / 8 = 26,
// the width is 40 * 6 / 4 = 60, and the height 4 * 13 / 8 = 6.5 is rounded up to 7.
TEST(DialogBuilder, ConvertsDialogUnitsWithTheFontsBaseUnits)
{
    const DialogTemplate dialogTemplate = SampleTemplate();
    const QFont font = DialogBuilder::TemplateFont(dialogTemplate);
    const QSize base = DialogBuilder::BaseUnits(font);
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // This is the average width of the 52 letters, rounded to the nearest pixel without floating
    // point: an advance of 312 gives 312 / 26 = 12 and (12 + 1) / 2 = 6.
    EXPECT_EQ(base.width(), (letters / 26 + 1) / 2);
    EXPECT_EQ(base.height(), metrics.height());

    // Four horizontal units are one average character, eight vertical ones a line.
    EXPECT_EQ(DialogBuilder::ToPixels(8, 16, 40, 4, QSize(6, 13)), QRect(12, 26, 60, 7));
    TemplateDialog dialog(nullptr, dialogTemplate);
    EXPECT_EQ(dialog.size(), DialogBuilder::ToPixels(0, 0, 160, 100, base).size());
    EXPECT_EQ(dialog.Control(20)->geometry(), DialogBuilder::ToPixels(4, 14, 30, 12, base));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Probe"));
}

TEST(DialogBuilder, TheTemplateFontIsItsMetricCompatibleFace)
{
    DialogTemplate dialogTemplate = SampleTemplate();
    for (const char *face : { "Helv", "MS Sans Serif", "Arial" }) {
        dialogTemplate.FontName = QString::fromLatin1(face);
        const QFont font = DialogBuilder::TemplateFont(dialogTemplate);
        // A QFont holds only the request, while QFontInfo tells which face was really found. The
        // test therefore needs Liberation Sans to be installed.
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans")) << face;
        EXPECT_EQ(font.pointSize(), dialogTemplate.FontPointSize) << face;
    }
}

TEST(DialogBuilder, BuildsEveryKindWithItsStyle)
{
    TemplateDialog dialog(nullptr, SampleTemplate());
    ASSERT_NE(dialog.Edit(20), nullptr);
    EXPECT_EQ(dialog.Edit(20)->maxLength(), 4);
    EXPECT_TRUE(dialog.ListBox(50)->isSortingEnabled());
    // The cast is not checked at run time, so ids 1 and 2 must stay push buttons in the template.
    EXPECT_TRUE(static_cast<QPushButton *>(dialog.Button(1))->isDefault());
    EXPECT_FALSE(static_cast<QPushButton *>(dialog.Button(2))->isDefault());
    // Several controls share the id -1, and looking it up finds none of them.
    EXPECT_EQ(dialog.Control(-1), nullptr);
    // The label's mnemonic leads to the edit after it.
    const auto labels = dialog.findChildren<QLabel *>();
    // The group boxes have texts and mnemonics too but are not QLabels, so one label remains. The
    // assertion also guards the index below.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->buddy(), dialog.Edit(20));
}

// After the clicks on a and c both are checked, which a single common group would not allow. The
// click on b then clears a and leaves c alone, so exclusion still works within a group.
TEST(DialogBuilder, RadioButtonsBetweenOtherControlsFormTheirOwnGroups)
{
    TemplateDialog dialog(nullptr, SampleTemplate());
    dialog.show();
    auto *a = static_cast<QRadioButton *>(dialog.Button(30));
    auto *b = static_cast<QRadioButton *>(dialog.Button(31));
    auto *c = static_cast<QRadioButton *>(dialog.Button(40));
    Click(a);
    Click(c);
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(c->isChecked());
    Click(b);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(c->isChecked());
}

TEST(DialogBuilder, TheMnemonicOfAGroupBoxLeadsToItsFirstControl)
{
    TemplateDialog dialog(nullptr, SampleTemplate());
    dialog.show();
    // Keyboard shortcuts and the application's focus widget depend on an active window, so the
    // test waits for activation before it sends keys.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The focus starts away from the second group, so finding it on button 40 proves that Alt+Z
    // moved it.
    dialog.Edit(20)->setFocus();
    QTest::keyClick(&dialog, Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.Button(40));
    // The mnemonic moves only the focus and must not choose the radio button.
    EXPECT_FALSE(dialog.Button(40)->isChecked());
}

// Both boxes get the same click. Button 11 has no automatic style, so its check mark stays as it
// was.
TEST(DialogBuilder, OnlyAutomaticCheckBoxesChangeThemselves)
{
    TemplateDialog dialog(nullptr, SampleTemplate());
    dialog.show();
    Click(dialog.Button(10));
    Click(dialog.Button(11));
    EXPECT_TRUE(dialog.Button(10)->isChecked());
    EXPECT_FALSE(dialog.Button(11)->isChecked());
}

// Cancel runs before Ok on the same variables. Had Cancel written anything back, the second pass
// would open with "2024" and fail the check for "1999".
TEST(TemplateDialog, TransfersTheRecordInAndOutOnOkOnly)
{
    QString year = QStringLiteral("199912");
    quint16 automatic = 1, radioA = 0, radioB = 1;
    for (const int button : {TemplateDialog::IdCancel, TemplateDialog::IdOk}) {
        TemplateDialog dialog(nullptr, SampleTemplate());
        // The bound variables live outside the loop and so outlast each dialog, which writes to
        // them on Ok. Binding comes before show, after which the controls are expected to hold the
        // values.
        dialog.BindText(20, &year);
        dialog.BindCheck(10, &automatic);
        dialog.BindCheck(30, &radioA);
        dialog.BindCheck(31, &radioB);
        dialog.show();
        // Cut to the edit's four characters on the way in.
        EXPECT_EQ(dialog.Edit(20)->text(), QStringLiteral("1999"));
        EXPECT_TRUE(dialog.Button(10)->isChecked());
        EXPECT_TRUE(dialog.Button(31)->isChecked());
        dialog.Edit(20)->setText(QStringLiteral("2024"));
        Click(dialog.Button(10));
        Click(dialog.Button(30));
        dialog.HandleCommand(button);
        EXPECT_EQ(dialog.result(), button);
    }
    // Only the Ok pass changes the record: the click on 10 turns 1 into 0, and choosing 30 sets
    // radioA and clears radioB.
    EXPECT_EQ(year, QStringLiteral("2024"));
    EXPECT_EQ(automatic, 0);
    EXPECT_EQ(radioA, 1);
    EXPECT_EQ(radioB, 0);
}

TEST(TemplateDialog, CancelLeavesTheRecordAlone)
{
    QString year = QStringLiteral("1999");
    TemplateDialog dialog(nullptr, SampleTemplate());
    dialog.BindText(20, &year);
    dialog.show();
    dialog.Edit(20)->setText(QStringLiteral("2024"));
    // Escape has to end in the same result as the Cancel button.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), TemplateDialog::IdCancel);
    EXPECT_EQ(year, QStringLiteral("1999"));
}

TEST(TemplateDialog, AFieldItsValidatorRefusesKeepsTheDialogOpen)
{
    QString year = QStringLiteral("12");
    TemplateDialog dialog(nullptr, SampleTemplate());
    dialog.BindText(20, &year);
    // For this range QIntValidator rates "12" as intermediate, not acceptable, because more digits
    // could still make it valid. Ok must refuse such a text as well.
    dialog.SetValidator(20, new QIntValidator(1000, 2000));
    dialog.show();
    dialog.activateWindow();
    dialog.HandleCommand(TemplateDialog::IdOk);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(year, QStringLiteral("12"));
    // The dialog's own focusWidget is asked, not the application's, so the check does not depend
    // on the window being active.
    EXPECT_EQ(dialog.focusWidget(), dialog.Edit(20));
    // The same dialog must accept Ok after a refusal once the field is valid.
    dialog.Edit(20)->setText(QStringLiteral("1500"));
    dialog.HandleCommand(TemplateDialog::IdOk);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(year, QStringLiteral("1500"));
}

namespace
{
// Two edits in a row, so that Tab leads from 20 to 21 and Backtab leads back.
DialogTemplate MonthYearTemplate()
{
    using K = ControlKind;
    return DialogTemplate{
        QStringLiteral("MONATJAHR"), QStringLiteral("Monat"), 10, 10, 120, 50, QStringLiteral("Helv"), 8,
        {
            {-1, K::Label, QStringLiteral("&Monat"), 4, 4, 30, 8},
            {20, K::Edit, QString(), 4, 14, 30, 12, ControlStyle::None, 2},
            {-1, K::Label, QStringLiteral("&Jahr"), 40, 4, 30, 8},
            {21, K::Edit, QString(), 40, 14, 30, 12, ControlStyle::None, 4},
            {1, K::PushButton, QStringLiteral("&Ok"), 4, 32, 30, 14, ControlStyle::DefaultButton},
        },
    };
}

// A dialog whose own set-up puts the focus on its second field.
class YearFirstDialog : public TemplateDialog
{
public:
    YearFirstDialog() : TemplateDialog(nullptr, MonthYearTemplate()) {}

protected:
    void SetupWindow() override { Edit(21)->setFocus(); }
};
} // namespace

// Typing into a dialog that just opened, or into a field reached by Tab,
// replaces the field's text instead of adding to it.
TEST(TemplateDialog, TheFieldWithTheFocusHasItsWholeTextSelected)
{
    QString month = QStringLiteral("1"), year = QStringLiteral("2027");
    // The first pass starts on field 20 and goes on with Tab. The second starts on 21, where
    // SetupWindow put the focus, and goes back with Backtab.
    for (const bool ownFocus : {false, true}) {
        std::unique_ptr<TemplateDialog> dialog = ownFocus ? std::make_unique<YearFirstDialog>()
                                                          : std::make_unique<TemplateDialog>(nullptr, MonthYearTemplate());
        dialog->BindText(20, &month);
        dialog->BindText(21, &year);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << ownFocus;
        QLineEdit *first = dialog->Edit(ownFocus ? 21 : 20);
        QLineEdit *second = dialog->Edit(ownFocus ? 20 : 21);
        ASSERT_EQ(QApplication::focusWidget(), first) << ownFocus;
        EXPECT_EQ(first->selectedText(), first->text()) << ownFocus;
        // With the text selected, the key replaces "1" by "2"; without the selection the field
        // would hold both digits.
        QTest::keyClick(first, Qt::Key_2);
        EXPECT_EQ(first->text(), QStringLiteral("2")) << ownFocus;
        QTest::keyClick(first, ownFocus ? Qt::Key_Backtab : Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), second) << ownFocus;
        EXPECT_EQ(second->selectedText(), second->text()) << ownFocus;
        QTest::keyClick(second, Qt::Key_9);
        EXPECT_EQ(second->text(), QStringLiteral("9")) << ownFocus;
        // Cancel keeps the typed digits out of month and year, so the second pass starts from the
        // same values.
        dialog->HandleCommand(TemplateDialog::IdCancel);
    }
}
