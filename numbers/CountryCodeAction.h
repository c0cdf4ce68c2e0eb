// SPDX-License-Identifier: MIT
#pragma once

// The number panel's country-code buttons: a code put in front of every number of the list,
// taken off every number again, and where to look one up.

#include <QObject>
#include <QString>

#include <functional>

class ListItems;
class QWidget;

class CountryCodeAction : public QObject
{
    Q_OBJECT

public:
    // panel: where the boxes show; it owns this action.
    CountryCodeAction(ListItems& items, QWidget* panel);

    void addToAll();
    void removeFromAll();
    void showCodes();

private:
    // Asks for a code and changes every number with it, as one change of the list.
    void changeEveryNumber(
        const QString& location, const std::function<QString(const QString&, const QString&)>& change);

    ListItems& m_items;
    QWidget* m_panel;
};
