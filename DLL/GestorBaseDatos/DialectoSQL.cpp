/*
 * Translates SQL written in an older dialect into SQLite's, and picks named parameters and target
 * tables out of SQL texts. strSQLite walks the text once, character by character, and carries
 * small pieces of state to rewrite patterns, TOP, Val and a few function names. Literals and
 * bracketed names are skipped as units by lngFinDelimitado, so nothing inside them is taken for a
 * keyword or a parameter. No full parse is made: text that is not recognized is copied through for
 * the engine to judge.
 */
#include "DialectoSQL.h"

#include <QRegularExpression>
#include <vector>

namespace ZJ05_GESBAS::DialectoSQL {

namespace {

bool booInicioNombre(QChar c) {
    return c.isLetter() || c == u'_';
}
bool booParteNombre(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// A literal or bracketed name starting at i: its end (one past the closing character), or -1
// when it does not close. For quotes, strContenido receives the text with doubled quotes undone.
qsizetype lngFinDelimitado(const QString& s, qsizetype i, QString* strContenido) {
    // For 'it''s' starting at 0 the content is it's and the result is 7. A bracketed name has no
    // doubling: the first "]" closes it.
    const QChar apertura = s[i];
    const QChar cierre = apertura == u'[' ? QChar(u']') : apertura;
    const bool booDobla = apertura == u'\'' || apertura == u'"' || apertura == u'`';
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (s[j] != cierre) {
            if (strContenido) *strContenido += s[j];
            continue;
        }
        // A doubled quote stands for one quote inside the text; both characters are consumed and
        // one is kept.
        if (booDobla && j + 1 < s.size() && s[j + 1] == cierre) {
            if (strContenido) *strContenido += cierre;
            ++j;
            continue;
        }
        return j + 1;
    }
    return -1;
}

// A pattern of the old dialect as an SQLite LIKE pattern, with "\" escaping the characters
// that SQLite would read as wildcards; booEscapado tells whether any was escaped.
QString strPatronLike(const QString& strPatron, bool& booEscapado) {
    // "A*_?" becomes "A%\__": the star and the question mark turn into wildcards, while the
    // underscore was an ordinary character and is escaped. booEscapado is set but not cleared
    // here, so it adds up over the several literals of one pattern.
    QString r;
    r.reserve(strPatron.size() + 4);
    auto Literal = [&](QChar c) {
        if (c == u'%' || c == u'_' || c == u'\\') {
            r += u'\\';
            booEscapado = true;
        }
        r += c;
    };
    for (qsizetype i = 0; i < strPatron.size(); ++i) {
        const QChar c = strPatron[i];
        if (c == u'*') {
            r += u'%';
        } else if (c == u'?' || c == u'#') {
            r += u'_';
        } else if (c == u'[' && i + 2 < strPatron.size() && strPatron[i + 2] == u']') {
            Literal(strPatron[i + 1]); // [*] [?] [#] [[]: the character itself
            i += 2;
        } else {
            Literal(c);
        }
    }
    return r;
}

// Gives an empty string when no name character follows the blanks.
QString strSiguientePalabra(const QString& s, qsizetype i) {
    while (i < s.size() && s[i].isSpace())
        ++i;
    const qsizetype inicio = i;
    while (i < s.size() && booParteNombre(s[i]))
        ++i;
    return s.mid(inicio, i - inicio);
}

} // namespace

// Doubles inner quotes, so it's becomes 'it''s'.
QString strLiteral(const QString& strTexto) {
    QString r;
    r.reserve(strTexto.size() + 2);
    r += u'\'';
    for (QChar c : strTexto) {
        if (c == u'\'') r += u'\'';
        r += c;
    }
    r += u'\'';
    return r;
}

// Works on one output string with a stack of parenthesis levels, because a TOP must be written as
// LIMIT at the end of its own SELECT, which may be a subquery.
QString strSQLite(const QString& s) {
    QString out;
    out.reserve(s.size() + 16);
    struct Nivel {
        QString strTop;      // TOP n of this level's SELECT, written as LIMIT at its end
        bool booVal = false; // the parenthesis of Val(...): closes as " AS NUMERIC)"
    };
    // The first level is the statement itself. It is not popped, even by a stray ")", so back()
    // and front() have an element to return.
    std::vector<Nivel> niveles(1);
    // Tells whether the last word was SELECT, or SELECT with DISTINCT or ALL; TOP is read as a row
    // limit just in those places.
    enum class Previo { Otro, Select, Distinct };
    Previo previo = Previo::Otro;
    bool booPatron = false;   // inside the pattern expression after LIKE
    bool booEscapado = false; // the pattern needs ESCAPE '\'
    bool booValPendiente = false;
    // Closes the pattern and adds ESCAPE ahead of any trailing blanks: LIKE "a_*" AND becomes LIKE
    // 'a\_%' ESCAPE '\' AND. Both flags are cleared so that the next LIKE starts afresh.
    auto TerminarPatron = [&] {
        if (booPatron && booEscapado) {
            qsizetype fin = out.size();
            while (fin > 0 && out[fin - 1].isSpace())
                --fin;
            out.insert(fin, QStringLiteral(" ESCAPE '\\'"));
        }
        booPatron = false;
        booEscapado = false;
    };

    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        // Blanks change no state, so "SELECT   TOP 5" and "Val (x)" are still recognized.
        if (c.isSpace()) {
            out += c;
            ++i;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            QString strContenido;
            const qsizetype fin = lngFinDelimitado(s, i, &strContenido);
            if (fin < 0) { // unterminated: the engine reports it
                out += s.mid(i);
                break;
            }
            previo = Previo::Otro;
            booValPendiente = false;
            // In a pattern either kind of quote is translated and written anew. Elsewhere a
            // double-quoted text becomes a single-quoted literal, since SQLite reads double quotes
            // as a name first.
            if (booPatron)
                out += strLiteral(strPatronLike(strContenido, booEscapado));
            else if (c == u'"')
                out += strLiteral(strContenido);
            else
                out += QStringView(s).mid(i, fin - i);
            i = fin;
            continue;
        }
        if (c == u'[' || c == u'`') {
            const qsizetype fin = lngFinDelimitado(s, i, nullptr);
            if (fin < 0) {
                out += s.mid(i);
                break;
            }
            // The pattern stays open here, because a column can be part of one: LIKE [Pref] & "_*"
            // becomes LIKE [Pref] || '\_%' ESCAPE '\'.
            out += QStringView(s).mid(i, fin - i);
            previo = Previo::Otro;
            booValPendiente = false;
            i = fin;
            continue;
        }
        if (c == u'&') { // concatenation; a pattern may go on after it
            out += QStringLiteral("||");
            previo = Previo::Otro;
            booValPendiente = false;
            ++i;
            continue;
        }
        if (c == u'(') {
            TerminarPatron();
            // The new level remembers whether it opened the argument of Val, so that the matching
            // ")" can finish the CAST.
            niveles.push_back(Nivel{QString(), booValPendiente});
            booValPendiente = false;
            previo = Previo::Otro;
            out += c;
            ++i;
            continue;
        }
        if (c == u')') {
            TerminarPatron();
            if (niveles.size() > 1) {
                const Nivel nivel = niveles.back();
                niveles.pop_back();
                // Both endings go in front of the ")": (SELECT TOP 3 a FROM t) becomes (SELECT a
                // FROM t LIMIT 3), and Val(x) becomes CAST(x AS NUMERIC).
                if (!nivel.strTop.isEmpty()) out += QStringLiteral(" LIMIT ") + nivel.strTop;
                if (nivel.booVal) out += QStringLiteral(" AS NUMERIC");
            }
            previo = Previo::Otro;
            out += c;
            ++i;
            continue;
        }
        if (booInicioNombre(c)) {
            qsizetype j = i;
            while (j < n && booParteNombre(s[j]))
                ++j;
            const QString palabra = s.mid(i, j - i);
            const QString may = palabra.toUpper();
            qsizetype k = j;
            while (k < n && s[k].isSpace())
                ++k;
            // The next character after any blanks decides whether the word is a function call.
            const bool booLlamada = k < n && s[k] == u'(';
            TerminarPatron();
            booValPendiente = false;
            // Moved past the word now, since the branches below leave with continue.
            i = j;
            if (may == QLatin1StringView("LIKE")) {
                out += palabra;
                booPatron = true;
                previo = Previo::Otro;
                continue;
            }
            if (may == QLatin1StringView("SELECT")) {
                out += palabra;
                previo = Previo::Select;
                continue;
            }
            if (previo == Previo::Select &&
                (may == QLatin1StringView("DISTINCT") || may == QLatin1StringView("DISTINCTROW") ||
                 may == QLatin1StringView("ALL"))) {
                out += may == QLatin1StringView("DISTINCTROW") ? QStringLiteral("DISTINCT") : palabra;
                previo = Previo::Distinct;
                continue;
            }
            if (previo != Previo::Otro && may == QLatin1StringView("TOP")) {
                qsizetype d = k;
                while (d < n && s[d].isDigit())
                    ++d;
                // Needs at least one digit, and a number followed by PERCENT is not a row count,
                // so such a text is left as it is.
                if (d > k && strSiguientePalabra(s, d).toUpper() != QLatin1StringView("PERCENT")) {
                    niveles.back().strTop = s.mid(k, d - k);
                    // "TOP n" is dropped; the blank before it stays.
                    i = d;
                    while (i < n && s[i].isSpace())
                        ++i;
                    previo = Previo::Otro;
                    continue;
                }
            }
            previo = Previo::Otro;
            // Function names are replaced just before a parenthesis, so a column called Len or Mid
            // keeps its name.
            if (booLlamada) {
                if (may == QLatin1StringView("VAL")) {
                    out += QStringLiteral("CAST");
                    booValPendiente = true;
                    continue;
                }
                if (may == QLatin1StringView("UCASE")) {
                    out += QStringLiteral("upper");
                    continue;
                }
                if (may == QLatin1StringView("LCASE")) {
                    out += QStringLiteral("lower");
                    continue;
                }
                if (may == QLatin1StringView("LEN")) {
                    out += QStringLiteral("length");
                    continue;
                }
                if (may == QLatin1StringView("MID")) {
                    out += QStringLiteral("substr");
                    continue;
                }
            }
            out += palabra;
            continue;
        }
        // Operators, commas, digits and parameter marks end a pattern. In LIKE ? the bound value
        // is therefore not translated here.
        TerminarPatron();
        booValPendiente = false;
        previo = Previo::Otro;
        out += c;
        ++i;
    }
    TerminarPatron();
    if (!niveles.front().strTop.isEmpty()) {
        // The limit goes before closing blanks and semicolons: "SELECT TOP 5 * FROM t;" becomes
        // "SELECT * FROM t LIMIT 5;".
        qsizetype fin = out.size();
        while (fin > 0 && (out[fin - 1].isSpace() || out[fin - 1] == u';'))
            --fin;
        out.insert(fin, QStringLiteral(" LIMIT ") + niveles.front().strTop);
    }
    return out;
}

// Adds one name for each "?" written, in order and with repeats, so that values can be matched by
// position. "a = :ID OR b = ':x'" becomes "a = ? OR b = ':x'" with the single name ID.
QString strParametrosPosicionales(const QString& s, QStringList& nombres) {
    nombres.clear();
    QString out;
    out.reserve(s.size());
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            const qsizetype fin = lngFinDelimitado(s, i, nullptr);
            if (fin < 0) {
                out += s.mid(i);
                break;
            }
            out += QStringView(s).mid(i, fin - i);
            i = fin;
            continue;
        }
        // A letter or underscore must follow the colon, so the colon in 10:30 is copied as it
        // stands.
        if (c == u':' && i + 1 < s.size() && booInicioNombre(s[i + 1])) {
            qsizetype j = i + 1;
            while (j < s.size() && booParteNombre(s[j]))
                ++j;
            nombres << s.mid(i + 1, j - i - 1);
            out += u'?';
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString strTablaDestino(const QString& strSQL, QString& strVerbo) {
    // Group 1 is the verb with its extras; groups 2 to 5 are the table name in brackets, double
    // quotes, backquotes or bare. A bare name stops at a blank, parenthesis, comma or semicolon,
    // so INSERT INTO T(a) gives T.
    static const QRegularExpression re(
        QStringLiteral("^\\s*(INSERT(?:\\s+OR\\s+\\w+)?\\s+INTO|REPLACE\\s+INTO|UPDATE(?:\\s+OR\\s+\\w+)?|"
                       "DELETE\\s+FROM)\\s+(?:\\[([^\\]]+)\\]|\"([^\"]+)\"|`([^`]+)`|([^\\s(,;]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // Cleared first, so a statement that does not match returns an empty table and an empty verb.
    strVerbo.clear();
    const QRegularExpressionMatch m = re.match(strSQL);
    if (!m.hasMatch()) return QString();
    const QString strPrimera = m.captured(1);
    // Keeps the leading letters of group 1: "UPDATE OR IGNORE [Mis Datos] SET" gives the verb
    // UPDATE and the table Mis Datos.
    qsizetype l = 0;
    while (l < strPrimera.size() && strPrimera[l].isLetter())
        ++l;
    strVerbo = strPrimera.left(l).toUpper();
    if (strVerbo == QLatin1StringView("REPLACE")) strVerbo = QStringLiteral("INSERT");
    // The four forms are alternatives, so at most one of these groups holds text.
    for (int g = 2; g <= 5; ++g)
        if (m.capturedLength(g) > 0) return m.captured(g);
    return QString();
}

} // namespace ZJ05_GESBAS::DialectoSQL
