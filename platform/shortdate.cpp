/*
 * Turns a date into text: 5 March 2024 gives 24/03/05.
 */
#include "platform/shortdate.h"

namespace platform {

QString shortDate(const QDate& date) { return date.toString(QStringLiteral("yy/MM/dd")); }

}  // namespace platform
