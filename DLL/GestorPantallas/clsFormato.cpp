/*
 * Builds a field format from one row of cells keyed by column name, and copies formats. The
 * generic format is read first and decides which other columns are asked for. All cells pass
 * through one LectorFila, which reports a missing column, remembers the failure and hands back an
 * empty text so that loading goes on. Members that a branch does not read keep the value they had
 * before the call, so the creation values hold only on a fresh object.
 */
#include "clsFormato.h"
#include "InformarPan.h"

#include "Dialogos.h"
#include "FuncConversionYColeccionesSQL.h"
#include "Texto.h"

namespace ZJ05_GESPAN {

namespace {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

using Interno::Informar;

// The reading of one row: each missing column is shown under "Cargar" and the next one is read.
class LectorFila {
public:
    explicit LectorFila(const Coleccion& fila) : m_fila(fila) {}
    // Called once FORMATO has been read, so a message about that column itself carries an empty
    // name.
    void NombrarFormato(const QString& strFormato) { m_strFormato = strFormato; }

    QString strTexto(const char* szColumna) {
        const Variante* v = m_fila.pItem(QString::fromLatin1(szColumna));
        QString s;
        if (v == nullptr || !v->booCStr(s)) {
            m_booError = true;
            Informar(QStringLiteral("La fila del formato '") + m_strFormato +
                         QStringLiteral("' no tiene la columna '") + QString::fromLatin1(szColumna) +
                         QStringLiteral("'."),
                     QStringLiteral("Cargar"));
            return {};
        }
        return s;
    }
    // A missing option counts as no, since its empty text does, but the failure is still recorded.
    bool booOpcion(const char* szColumna) { return clsFormato::booSiNo(strTexto(szColumna)); }
    int32_t lngNumero(const char* szColumna) {
        return ZJ05_GESBAS::FuncConversionYColecciones::lngBAS_MEM_Long(strTexto(szColumna), 20);
    }
    bool booError() const { return m_booError; }

private:
    // A reference, not a copy: the row must outlive the reader.
    const Coleccion& m_fila;
    QString m_strFormato;
    // Once set it stays set; later columns that read well do not clear it.
    bool m_booError = false;
};

} // namespace

bool clsFormato::booSiNo(const QString& p_strValor) {
    const QString s = T::UCase(T::Trim(p_strValor));
    if (s == QLatin1String("S") || s == QLatin1String("X")) return true;
    if (s == QLatin1String("N") || s.isEmpty()) return false;
    bool boo = false;
    // Both the conversion and its value must be true, so a text that cannot be converted counts as
    // no.
    return Variante(s).booCBool(boo) && boo;
}

bool clsFormato::booCargar(const Coleccion& p_Valores) {
    LectorFila lector(p_Valores);
    strFormato = T::UCase(T::Trim(lector.strTexto("FORMATO")));
    lector.NombrarFormato(strFormato);
    strFormatoGenerico = T::UCase(T::Trim(lector.strTexto("FORMATO_GENERICO")));

    if (strFormatoGenerico == QLatin1String("FECHA")) {
        lngLongitud = 10;
    } else if (strFormatoGenerico == QLatin1String("HORA")) {
        lngLongitud = 8;
    } else if (strFormatoGenerico == QLatin1String("IMPORTE")) {
        booSeparadoresMiles = lector.booOpcion("SEPARADORES_MILES");
        booSigno = lector.booOpcion("SIGNO");
        booPuntoComa = lector.booOpcion("PUNTO_COMA");
        lngLongitud = lector.lngNumero("LONGITUD");
        if (lngLongitud == 0) lngLongitud = 21;
        // Set here without asking for DECIMALES, so a row lacking that column still loads without
        // error.
        lngDecimales = 2;
        booMostrarCero = lector.booOpcion("MOSTRAR_CERO");
    } else if (strFormatoGenerico == QLatin1String("NUMERO")) {
        booSigno = lector.booOpcion("SIGNO");
        booSeparadoresMiles = lector.booOpcion("SEPARADORES_MILES");
        lngLongitud = lector.lngNumero("LONGITUD");
        booPuntoComa = lector.booOpcion("PUNTO_COMA");
        booMostrarCero = lector.booOpcion("MOSTRAR_CERO");
        lngDecimales = lector.lngNumero("DECIMALES");
    } else if (strFormatoGenerico == QLatin1String("CODIGO")) {
        booCerosDER = lector.booOpcion("CEROS_DERECHA");
        booCerosIZQ = lector.booOpcion("CEROS_IZQUIERDA");
        lngLongitud = lector.lngNumero("LONGITUD");
        booMostrarCero = lector.booOpcion("MOSTRAR_CERO");
        lngDecimales = lector.lngNumero("DECIMALES");
    } else if (strFormatoGenerico == QLatin1String("TEXTO")) {
        booMayusculas = lector.booOpcion("MAYUSCULAS");
        // A text always takes its length from the property.
        lngLongitud = 0;
        booCualquierCaracter = lector.booOpcion("CUALQUIER_CARACTER");
        if (booCualquierCaracter) {
            // Read into locals because they serve only to detect the contradiction. The members
            // keep their values, and the message does not turn the result to false.
            const bool booAlfa = lector.booOpcion("ALFABETICOS");
            const bool booDig = lector.booOpcion("DIGITOS");
            const bool booEsp = lector.booOpcion("ESPACIOS");
            const bool booOtros = !T::Trim(lector.strTexto("OTROS_CARACTERES")).isEmpty();
            if (booAlfa || booDig || booEsp || booOtros)
                Informar(
                    QStringLiteral("Error al cargar el formato de pantalla '") + strFormato +
                        QStringLiteral("'\r\nEn un campo del tipo '") + strFormatoGenerico +
                        QStringLiteral("' si ha marcado la opción 'Cualquier Caracter', no puede utilizar "
                                       "ninguna de las siguientes opciones: 'Alfabetico', 'Digitos', "
                                       "'Espacios', 'Otros Caracteres'."),
                    QStringLiteral("Cargar Formato"));
        } else {
            booAlfabeticos = lector.booOpcion("ALFABETICOS");
            booDigitos = lector.booOpcion("DIGITOS");
            booEspacios = lector.booOpcion("ESPACIOS");
            strOtrosCaracteres = T::Trim(lector.strTexto("OTROS_CARACTERES"));
        }
        // Kept untrimmed, unlike OTROS_CARACTERES, so a blank at either end remains part of the
        // list.
        strProhibidos = lector.strTexto("PROHIBIDOS");
    } else {
        // The format keeps its names and its other members as they were; this message does not
        // affect the result either.
        Informar(QStringLiteral("Formato Genérico desconocido: '") + strFormatoGenerico + QLatin1Char('\''),
                 QStringLiteral("Cargar Formatos"));
    }
    // Runs after every branch, so no negative length from the row reaches the users of the format.
    if (lngLongitud < 0) lngLongitud = 0;
    return !lector.booError();
}

// The members are listed by hand: one added to the class must be added here too, or copies will
// silently keep their own value for it.
void clsFormato::CopiarPropiedades(const clsFormato& p_Origen) {
    strFormato = p_Origen.strFormato;
    strFormatoGenerico = p_Origen.strFormatoGenerico;
    booSigno = p_Origen.booSigno;
    booSeparadoresMiles = p_Origen.booSeparadoresMiles;
    lngLongitud = p_Origen.lngLongitud;
    booPuntoComa = p_Origen.booPuntoComa;
    booCerosIZQ = p_Origen.booCerosIZQ;
    booCerosDER = p_Origen.booCerosDER;
    booMostrarCero = p_Origen.booMostrarCero;
    lngDecimales = p_Origen.lngDecimales;
    booMayusculas = p_Origen.booMayusculas;
    booCualquierCaracter = p_Origen.booCualquierCaracter;
    booAlfabeticos = p_Origen.booAlfabeticos;
    booDigitos = p_Origen.booDigitos;
    booEspacios = p_Origen.booEspacios;
    strOtrosCaracteres = p_Origen.strOtrosCaracteres;
    strProhibidos = p_Origen.strProhibidos;
}

} // namespace ZJ05_GESPAN
