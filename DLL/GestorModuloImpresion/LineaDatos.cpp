/*
 * Reads the lines of a print run's data file and finds the faults its record format does not look
 * for. booLeerLinea fills the caller's buffer again for the next line, so what is needed of a line
 * must be taken before asking for another. The fault functions show no boxes: they return texts in
 * Basque or Spanish, an empty list meaning no fault, so their lists can be joined. No state is
 * kept here between calls.
 */
#include "LineaDatos.h"

#include "ClsFormato.h"
#include "Texto.h"
#include "clsProcesadorFicheros.h"

#include <algorithm>

namespace ZJM05_GESMI::LineaDatos {

namespace {

// The category look-up decides for DEL (0x7F) and the codes 0x80 to 0x9F as well as for those
// below 0x20, so a tab counts as a control character too.
bool booControl(QChar c) {
    // The printable ASCII of nearly every character of a line needs no look-up.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) return false;
    return c.category() == QChar::Other_Control;
}

} // namespace

QStringList lstFaltasControl(const QString& p_strLinea, bool p_booEuskera) {
    QStringList l;
    for (qsizetype i = 0; i < p_strLinea.size(); ++i) {
        if (!booControl(p_strLinea[i])) continue;
        // A run of the same character is one text: a line of NULs is one fault, not hundreds.
        qsizetype j = i;
        // With A, three NULs and B, i is 1 and j stops at 3, so the text names positions 2 to 4.
        while (j + 1 < p_strLinea.size() && p_strLinea[j + 1] == p_strLinea[i])
            ++j;
        if (j == i)
            l << (p_booEuskera ? QStringLiteral("kontrol-karaktere bat (%1 kodea) %2. posizioan")
                               : QStringLiteral("carácter de control (código %1) en la posición %2"))
                     .arg(p_strLinea[i].unicode())
                     .arg(i + 1);
        else
            l << (p_booEuskera
                      ? QStringLiteral("kontrol-karaktereak (%1 kodea) %2. posiziotik %3. posiziora")
                      : QStringLiteral("caracteres de control (código %1) de la posición %2 a la %3"))
                     .arg(p_strLinea[i].unicode())
                     .arg(i + 1)
                     .arg(j + 1);
        // The loop's own increment then goes on after the run; without this the same run would be
        // told again from its second character.
        i = j;
    }
    return l;
}

QStringList lstFaltasLongitud(const ZJ05_VOZIDO::clsProcesadorFicheros& p_formatos, const QString& p_strLinea,
                              bool p_booEuskera) {
    const ZJ05_VOZIDO::ClsFormato* f = p_formatos.pFormatoDeRegistro(p_strLinea);
    if (f == nullptr) return {};
    const int32_t lngLongitud = f->lnglongitud();
    if (p_strLinea.size() == lngLongitud) return {};
    const bool booCorta = p_strLinea.size() < lngLongitud;
    return {(p_booEuskera ? (booCorta ? QStringLiteral("%1 erregistroaren lerroa laburregia da: %2 karaktere, %3 "
                                                       "izan behar ditu")
                                      : QStringLiteral("%1 erregistroaren lerroa luzeegia da: %2 karaktere, %3 "
                                                       "izan behar ditu"))
                          : (booCorta ? QStringLiteral("la línea del registro %1 es demasiado corta: tiene %2 "
                                                       "caracteres y debe tener %3")
                                      : QStringLiteral("la línea del registro %1 es demasiado larga: tiene %2 "
                                                       "caracteres y debe tener %3")))
                .arg(f->strNombre())
                .arg(p_strLinea.size())
                .arg(lngLongitud)};
}

bool booCopias(const QString& p_strTexto, int16_t& p_intCopias) {
    // Set before the checks, so that a refused text leaves 0 and not the caller's old count.
    p_intCopias = 0;
    const QString s = Plataforma::Texto::Trim(p_strTexto);
    if (s.isEmpty() || s.size() > 2) return false;
    // Comparing with 0 to 9 keeps out signs, points and the digits of other scripts. With at most
    // two characters the number cannot pass 99, so the cast to 16 bits loses nothing: " 07 " gives
    // 7.
    for (const QChar c : s)
        if (c < u'0' || c > u'9') return false;
    p_intCopias = static_cast<int16_t>(s.toInt());
    return true;
}

bool booLeerLinea(QIODevice& p_dispositivo, QByteArray& p_bytLinea) {
    qsizetype lngLeidos = 0;
    // Growing to the capacity the buffer already has uses its room again without a new allocation;
    // 512 bytes is the least.
    p_bytLinea.resize(std::max<qsizetype>(512, p_bytLinea.capacity()));
    for (;;) {
        // Room for a byte and the terminating zero the device writes.
        if (p_bytLinea.size() - lngLeidos < 2) p_bytLinea.resize(std::max<qsizetype>(512, 2 * p_bytLinea.size()));
        // The device reads at most one byte less than the room given. For a line of 600 bytes and
        // a room of 512, the first read gives 511, the room is doubled to 1024 and the second read
        // appends the remaining 89 behind them.
        const qint64 n = p_dispositivo.readLine(p_bytLinea.data() + lngLeidos, p_bytLinea.size() - lngLeidos);
        if (n <= 0) break;
        lngLeidos += n;
        // A line longer than the room goes on in the next read.
        if (p_bytLinea[lngLeidos - 1] == '\n' || lngLeidos < p_bytLinea.size() - 1) break;
    }
    p_bytLinea.resize(lngLeidos);
    return lngLeidos > 0;
}

} // namespace ZJM05_GESMI::LineaDatos
