#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <ostream>

#include "core/Currency.h"
#include "core/Formats.h"

namespace kwm {
inline void PrintTo(Currency amount, std::ostream* out) {
    *out << FormatAmount(amount).toStdString();
}
}  // namespace kwm

namespace kwm::test {

// The child of `parent` with that object name; the test fails without it.
template <class T>
T* Named(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Replaces the edit's text by typing `text` as the user would.
inline void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The dialog's button of that role ("OK" accepts, "Abbrechen" rejects).
inline QAbstractButton* DialogButton(const QWidget& dialog, QDialogButtonBox::ButtonRole role) {
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    if (!box) return nullptr;
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role) return button;
    return nullptr;
}

inline void ClickOk(const QWidget& dialog) {
    QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::AcceptRole), Qt::LeftButton);
}

inline void ClickCancel(const QWidget& dialog) {
    QTest::mouseClick(DialogButton(dialog, QDialogButtonBox::RejectRole), Qt::LeftButton);
}

}  // namespace kwm::test
