#pragma once

#include <QDate>
#include <QString>

namespace platform {

// The short date form the game shows and stores: yy/MM/dd fits the date column.
QString shortDate(const QDate& date = QDate::currentDate());

}  // namespace platform
