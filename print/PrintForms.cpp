/*
 * Reads the print forms from XML into Forms: each "formular" starts a form, and the following
 * "body", "text", "line" and "box" elements fill the last form. Text content is collected through
 * text_, which is set only while a text element is open.
 */
#include "print/PrintForms.h"

#include "print/PrintLayout.h"

namespace kwm {

namespace {

TPrintFormElement element(TPrintFormElement::Kind kind, const TXMLAttributes& a) {
    TPrintFormElement result;
    result.kind = kind;
    result.left = IntAttribute(a, "left");
    result.top = IntAttribute(a, "top");
    result.width = IntAttribute(a, "width");
    result.height = IntAttribute(a, "height");
    result.color = IntAttribute(a, "color");
    result.style.ReadLayoutAttributes(a);
    return result;
}

void readForm(TPrintForm& form, const TXMLAttributes& a) {
    form.name = TextAttribute(a, "name");
    // Missing width and height keep the defaults of TPrintForm.
    form.width = IntAttribute(a, "width", form.width);
    form.height = IntAttribute(a, "height", form.height);
}

void readBody(TPrintForm& form, const TXMLAttributes& a) {
    // Missing body edges keep their defaults.
    form.bodyLeft = IntAttribute(a, "left", form.bodyLeft);
    form.bodyTop = IntAttribute(a, "top", form.bodyTop);
    form.bodyRight = IntAttribute(a, "right", form.bodyRight);
    form.bodyBottom = IntAttribute(a, "bottom", form.bodyBottom);
}

}  // namespace

QStringList TPrintForms::Names() const {
    QStringList names;
    for (const auto& form : Forms) names << form.name;
    return names;
}

const TPrintForm* TPrintForms::Find(const QString& formName) const {
    for (const auto& form : Forms)
        if (form.name == formName) return &form;
    return nullptr;
}

void TPrintForms::StartElement(const QString& name, const TXMLAttributes& attributes) {
    // Cleared at every start, so text nested in other elements is ignored and text_ never outlives
    // a later emplace_back that could move the elements.
    text_ = nullptr;
    if (name == QLatin1String("formular")) {
        readForm(Forms.emplace_back(), attributes);
        return;
    }
    // Elements before any "formular" are ignored, and so are unknown names.
    if (Forms.empty()) return;
    TPrintForm& form = Forms.back();
    if (name == QLatin1String("body")) {
        readBody(form, attributes);
    } else if (name == QLatin1String("text")) {
        text_ = &form.elements.emplace_back(element(TPrintFormElement::Kind::Text, attributes));
    } else if (name == QLatin1String("line")) {
        form.elements.push_back(element(TPrintFormElement::Kind::Line, attributes));
    } else if (name == QLatin1String("box")) {
        form.elements.push_back(element(TPrintFormElement::Kind::Box, attributes));
    }
}

void TPrintForms::Characters(QStringView text) {
    if (text_) text_->text += text;
}

void TPrintForms::EndElement(const QString&) { text_ = nullptr; }

}  // namespace kwm
