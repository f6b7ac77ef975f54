#include "pseudo_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

QChar accented(QChar c) {
    static const QString plain = QStringLiteral("aceinorstuyACEINORSTUY");
    static const QString marked = QStringLiteral("àçéïñöŕšţüýÅÇÉÏÑÖŘŠŢÜÝ");
    const qsizetype i = plain.indexOf(c);
    return i < 0 ? c : marked[i];
}

// An HTML tag starts at `i`: "<b>", "</p>", "<a href=...>"; a "<" in words ("Effort<Load")
// is a letter of the text.
bool isTagAt(const QString& text, qsizetype i) {
    static const QRegularExpression tag(
        QStringLiteral("</?[A-Za-z][A-Za-z0-9]*(\\s[^<>\\n]*)?/?>"));
    return text[i] == QLatin1Char('<') && tag.match(text, i, QRegularExpression::NormalMatch,
                                                    QRegularExpression::AnchorAtOffsetMatchOption)
                                              .hasMatch();
}

} // namespace

QString pseudoText(const QString& english) {
    if (english.isEmpty()) return english;
    QString out = QString::fromUtf16(kPseudoOpen);
    qsizetype letters = 0;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QChar c = english[i];
        if (c == QLatin1Char('%') && i + 1 < english.size()) {
            // %1, %n, %L1, %%: copied whole
            qsizetype j = i + 1;
            if (english[j] == QLatin1Char('L')) ++j;
            while (j < english.size() && (english[j].isDigit() || english[j] == QLatin1Char('n')))
                ++j;
            if (j == i + 1 && english[j] == QLatin1Char('%')) ++j;
            out += english.mid(i, j - i);
            i = j - 1;
            continue;
        }
        if (isTagAt(english, i) ||
            (c == QLatin1Char('&') && i + 1 < english.size() &&
             english.indexOf(QLatin1Char(';'), i) > i &&
             english.indexOf(QLatin1Char(';'), i) - i <= 8 &&
             !english.mid(i + 1, english.indexOf(QLatin1Char(';'), i) - i - 1)
                  .contains(QLatin1Char(' ')))) {
            // a tag or an entity: copied whole
            const QChar end = c == QLatin1Char('<') ? QLatin1Char('>') : QLatin1Char(';');
            const qsizetype j = english.indexOf(end, i);
            if (j > i) {
                out += english.mid(i, j - i + 1);
                i = j;
                continue;
            }
        }
        if (c.isLetter()) ++letters;
        out += accented(c);
    }
    // 40 % longer on average (a fifth of a letter more would make a short word half as
    // long again), and never without a filler.
    const auto filler = std::max<qsizetype>(1, std::lround(0.4 * static_cast<double>(letters)));
    out += QString(filler, QLatin1Char('~'));
    out += QString::fromUtf16(kPseudoClose);
    return out;
}

} // namespace qx
