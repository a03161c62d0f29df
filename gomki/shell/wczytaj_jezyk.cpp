// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wczytaj_jezyk.h"

#include "languagefile.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableWidget>

namespace gomki {

namespace {

// The window's component of that name, when it is of the kind the line expects. Controls of
// other windows that the form owns are not the form's components.
template <class Component>
Component* componentNamed(const QList<QWidget*>& components, const QWidget* form,
                          QStringView name) {
    for (QWidget* component : components)
        if (component->window() == form && sameComponentName(name, component->objectName()))
            return qobject_cast<Component*>(component);
    return nullptr;
}

void setHint(QAbstractButton* button, const QString& hint) {
    // A bonus button keeps its hint aside until a grant switches its hints on.
    if (button->property(HintProperty).isValid())
        button->setProperty(HintProperty, hint);
    else
        button->setToolTip(hint);
}

void setHeader(QTableWidget* lista, int column, const QString& text) {
    if (QTableWidgetItem* header = lista->horizontalHeaderItem(column))
        header->setText(text);
    else
        lista->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
}

} // namespace

void Wczytaj_Jezyk(QWidget* form, QTableWidget* lista, const QString& path) {
    const std::optional<QByteArray> bytes = readLanguageFile(path);
    if (!bytes)
        return;
    const QList<QWidget*> components = form->findChildren<QWidget*>();
    for (const LanguageEntry& entry : parseLanguageFile(*bytes)) {
        switch (entry.target) {
        case LanguageTarget::LabelCaption:
            if (auto* label = componentNamed<QLabel>(components, form, entry.name))
                label->setText(entry.value);
            break;
        case LanguageTarget::ButtonCaption:
            if (auto* button = componentNamed<QAbstractButton>(components, form, entry.name))
                button->setText(entry.value);
            break;
        case LanguageTarget::ButtonHint:
            if (auto* button = componentNamed<QAbstractButton>(components, form, entry.name))
                setHint(button, entry.value);
            break;
        case LanguageTarget::NameHeader:
            setHeader(lista, 1, entry.value);
            break;
        case LanguageTarget::ScoreHeader:
            setHeader(lista, 2, entry.value);
            break;
        }
    }
}

} // namespace gomki
