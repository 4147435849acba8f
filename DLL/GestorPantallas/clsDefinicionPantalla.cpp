/*
 * Puts a screen's captions on a window in the chosen language, after centring it if asked. Each
 * row of Controles is read by cell position, its index text is turned into a number, and the
 * matching control is looked up in an index built once per call before B_Controles sets its text.
 * A row that cannot be applied is skipped without stopping the others.
 */
#include "clsDefinicionPantalla.h"
#include "InformarPan.h"

#include "B_Controles.h"
#include "Dialogos.h"
#include "clsControlesVentana.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ZJ05_GESPAN {

namespace {

using Interno::Informar;

QString strCelda(const Plataforma::Coleccion& fila, int32_t lngPos) {
    QString s;
    if (const Plataforma::Variante* v = fila.pItem(lngPos)) v->booCStr(s);
    return s;
}

} // namespace

int32_t clsDefinicionPantalla::lngIndiceFila(const QString& p_strIndice) {
    const QString s = p_strIndice.trimmed();
    int32_t i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) ++i;
    int64_t lng = 0;
    bool booDigitos = false;
    // The limit of 128 keeps out digits of other scripts, which isDigit accepts but subtracting
    // '0' would misread.
    for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i) {
        booDigitos = true;
        // Further digits are passed over once nine significant ones are held, so "1234567890"
        // gives 123456789 and the result always fits in 32 bits.
        if (lng < 100000000) lng = lng * 10 + (s[i].unicode() - '0');
    }
    if (!booDigitos) return 0;
    return static_cast<int32_t>(s.startsWith(QLatin1Char('-')) ? -lng : lng);
}

bool clsDefinicionPantalla::booInicializarPantalla(QWidget& p_Form, const QString& p_strIdioma,
                                                   bool p_booCentrar) {
    if (p_booCentrar) {
        QScreen* pantalla = p_Form.screen() ? p_Form.screen() : QGuiApplication::primaryScreen();
        if (pantalla) {
            const QRect r = pantalla->geometry();
            const QRect marco = p_Form.frameGeometry();
            // The screen's origin is added so the window stays on its own screen: on one starting
            // at x 1920 and 1920 wide, an 800-wide frame goes to 2480.
            p_Form.move(r.x() + (r.width() - marco.width()) / 2, r.y() + (r.height() - marco.height()) / 2);
        } else {
            Informar(QStringLiteral("No hay pantalla en la que centrar la ventana."),
                     QStringLiteral("Inicializar Pantalla"));
        }
    }
    if (Controles.booVacia()) return false;

    // One index of the window's controls for the whole pass.
    const clsControlesVentana controles(p_Form);
    const bool booEuskera = p_strIdioma == QLatin1String("E");
    for (const Plataforma::Variante& v : Controles) {
        const std::shared_ptr<Plataforma::Coleccion> fila = v.colValor();
        if (!fila) {
            Informar(QStringLiteral("Fila de definición no válida en la pantalla '") + strPantalla +
                         QLatin1Char('\''),
                     QStringLiteral("Inicializar Pantalla"));
            continue;
        }
        const QString strControl = strCelda(*fila, defCONTROL);
        const int32_t lngIndice = lngIndiceFila(strCelda(*fila, defINDICE));
        const QString strDescripcion = strCelda(*fila, booEuskera ? defDES_EUS : defDES_CAS);
        const QString strTipo = strCelda(*fila, defTIPOCONTROL);
        QObject* control = nullptr;
        if (!B_Controles::booAsignarControl(controles, strControl, lngIndice, strTipo, control) || !control)
            continue;
        B_Controles::AsignarDescripcionControl(*control, strTipo, strDescripcion);
    }
    return false;
}

} // namespace ZJ05_GESPAN
