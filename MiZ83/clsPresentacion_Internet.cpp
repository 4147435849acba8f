/*
 * Builds the Internet file of a presentation and prints the sheet that goes with it.
 * booObtenerInternet runs four steps in order, each only if the one before succeeded: check the
 * postal codes, gather the data in clsGestorXML, write the file, print the sheet. The steps share
 * the INTERNET value record in colInternet, which is filled anew for each submitter or withholder
 * just before its values are gathered, so a property left unassigned keeps the value of the
 * previous one. With more than one declaration the file is collective and is identified by the
 * submitter; otherwise by the withholder of the first declaration.
 */
#include "clsPresentacion.h"

#include "Carpetas.h"
#include "ClsProcesadorImpresion.h"
#include "CodePage.h"
#include "ConversionesRegistro.h"
#include "FuncConversionYColecciones.h"
#include "FuncionesEspecialesObjetos.h"
#include "NombresObjetos.h"
#include "Principal.h"
#include "Texto.h"
#include "clsDeclaracion.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsGestor_XML.h"
#include "clsLstDescrip.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace ZJMZ8305 {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

using FuncionesEspecialesObjetos::colRegistro;

// Object name of the shared record in colInternet: the address and identification steps write it,
// and the file and the sheet are gathered from it.
const QString kINTERNET = QStringLiteral("INTERNET");
// Handed to each booObtenerMAC_IMP call here, so the gathered values do not follow the IDIOMA
// parameter that the postal code messages look at.
const QString kIDIOMA_MAC = QStringLiteral("C");

// One value record read and written through the object manager; a property it cannot read or
// write is a run-time error of the step.
class Registro {
public:
    // Holds the manager by reference, so a Registro must not outlive it; here they are all locals
    // or temporaries of one step.
    Registro(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const QString& p_strObjeto,
             const Coleccion& p_colValores)
        : m_objGestor(p_objGestor), m_strObjeto(p_strObjeto), m_col(colRegistro(p_colValores, p_strObjeto)) {
        // Checked once here, so that the other methods can use *m_col without looking.
        if (!m_col)
            throw std::runtime_error(
                ("No se encuentran los valores del objeto " + p_strObjeto + ".").toStdString());
    }
    // A failed read throws instead of giving back an empty text, so a caller can take an empty
    // result as a value that really is empty.
    QString strTexto(const QString& p_strPropiedad) const {
        QString s;
        if (!m_objGestor.RecuperarValor(m_strObjeto, p_strPropiedad, s, *m_col)) Fallo(p_strPropiedad);
        return s;
    }
    int32_t lngEntero(const QString& p_strPropiedad) const {
        int32_t l = 0;
        if (!m_objGestor.RecuperarValor(m_strObjeto, p_strPropiedad, l, *m_col)) Fallo(p_strPropiedad);
        return l;
    }
    Moneda curImporte(const QString& p_strPropiedad) const {
        Moneda c;
        if (!m_objGestor.RecuperarValor(m_strObjeto, p_strPropiedad, c, *m_col)) Fallo(p_strPropiedad);
        return c;
    }
    // Const although it writes: the change goes to the collection m_col points to, not to this
    // object. The steps rely on that to see, through their own Registro, what another step
    // assigned.
    void Asignar(const QString& p_strPropiedad, const Variante& p_valor) const {
        if (!m_objGestor.AsignarValor(m_strObjeto, p_strPropiedad, p_valor, *m_col)) Fallo(p_strPropiedad);
    }
    const Coleccion& Valores() const { return *m_col; }

private:
    // Never returns, which lets the readers above go straight on to their return after a failed
    // call.
    [[noreturn]] void Fallo(const QString& p_strPropiedad) const {
        throw std::runtime_error(
            ("No se ha podido tratar la propiedad " + p_strPropiedad + " del objeto " + m_strObjeto + ".")
                .toStdString());
    }

    const ZJ05_GESOBJ::clsgestorObjetos& m_objGestor;
    QString m_strObjeto;
    // Shared ownership keeps the record alive for as long as this object reads from it.
    std::shared_ptr<Coleccion> m_col;
};

// "X" for a mark, else one blank.
Variante varMarca(bool p_booMarcada) {
    return Variante(p_booMarcada ? QStringLiteral("X") : QStringLiteral(" "));
}

// A whole number's decimal text, empty for 0.
QString strNumeroOVacio(int32_t p_lng) {
    return p_lng == 0 ? QString() : QString::number(p_lng);
}

// The non-blank lines of the file (CR LF after each, in the ANSI code page), in file order.
std::vector<QString> LineasFichero(const QString& p_strFichero) {
    QFile f(p_strFichero);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("No se puede leer el fichero " + p_strFichero + ".").toStdString());
    std::vector<QString> lineas;
    // A line is read as bytes and converted only once it is known to be kept, so line ends and
    // blank lines are dealt with before the code page matters.
    while (!f.atEnd()) {
        QByteArray b = f.readLine();
        // Takes off just the line end, in any mix of CR and LF. Blanks at the end of the record
        // stay, so its length and the place of its fields do not change.
        while (b.endsWith('\n') || b.endsWith('\r'))
            b.chop(1);
        // The trimmed copy serves for this test alone; the line is stored untrimmed.
        if (b.trimmed().isEmpty()) continue;
        lineas.push_back(Plataforma::strDesdeAnsi(b));
    }
    // A read error can end the loop early or look like a blank line. Without this check a file
    // read in part would pass for a whole one.
    if (f.error() != QFileDevice::NoError)
        throw std::runtime_error(("No se puede leer el fichero " + p_strFichero + ".").toStdString());
    return lineas;
}

// The postal code that the Internet file carries for the submitter (its own) or a withholder (the
// province's two digits followed by the municipality's three): five digits, empty for 0. False,
// with why in the run's language, when a part does not fit its place: the code would name
// another place, or be no postal code at all.
bool booCodigoPostal(const Registro& p_reg, bool p_booPresentador, bool p_booEuskera, QString& p_strCP,
                     QString& p_strFalta) {
    // Both results start empty, so a caller may reuse its variables from one record to the next
    // without carrying over an old code or reason.
    p_strCP.clear();
    p_strFalta.clear();
    // Fills %1 with the value and %2 with the tax number. The placeholders are numbered, so the
    // Basque text can name them in the other order with the same arguments.
    const auto Falta = [&](const char* szCas, const char* szEus, int64_t lngValor, const QString& strNif) {
        p_strFalta = QString::fromUtf8(p_booEuskera ? szEus : szCas).arg(lngValor).arg(strNif);
        return false;
    };
    int64_t lngCP = 0;
    if (p_booPresentador) {
        lngCP = p_reg.lngEntero(QStringLiteral("CP"));
        // Five digits are the whole room: 99999 still fits, while 100000 or a negative number is
        // refused.
        if (lngCP < 0 || lngCP > 99999)
            return Falta(
                "el código postal %1 del presentador %2 no cabe en las cinco cifras del código postal "
                "del fichero de Internet",
                "%2 aurkezlearen %1 posta-kodea ez da sartzen Interneteko fitxategiko posta-kodearen "
                "bost zifretan",
                lngCP, T::Trim(p_reg.strTexto(QStringLiteral("NIF_PRE_0"))));
    } else {
        const QString strNif = T::Trim(p_reg.strTexto(QStringLiteral("NIF_RET_1")));
        const int64_t lngProvincia = p_reg.lngEntero(QStringLiteral("PROVINCIA_COD"));
        const int64_t lngMunicipio = p_reg.lngEntero(QStringLiteral("MUNICIPIO_COD"));
        // Each part is checked before they are joined, because the sum would hide an overflow:
        // province 1 with municipality 1234 would give 2234, which reads as province 2,
        // municipality 234.
        if (lngProvincia < 0 || lngProvincia > 99)
            return Falta("el código de provincia %1 del retenedor %2 no cabe en las dos cifras que le da el "
                         "código postal del fichero de Internet",
                         "%2 atxikitzailearen %1 probintzia-kodea ez da sartzen Interneteko fitxategiko "
                         "posta-kodeak ematen dizkion bi zifretan",
                         lngProvincia, strNif);
        if (lngMunicipio < 0 || lngMunicipio > 999)
            return Falta("el código de municipio %1 del retenedor %2 no cabe en las tres cifras que le da el "
                         "código postal del fichero de Internet",
                         "%2 atxikitzailearen %1 udalerri-kodea ez da sartzen Interneteko fitxategiko "
                         "posta-kodeak ematen dizkion hiru zifretan",
                         lngMunicipio, strNif);
        // Shifts the province three places to the left: province 1 and municipality 59 give 1059,
        // written below as "01059".
        lngCP = lngProvincia * 1000 + lngMunicipio;
    }
    // The padding restores the leading zeros that the number loses. A code of 0 is no error: the
    // text stays empty and the result is true.
    if (lngCP != 0) p_strCP = QStringLiteral("%1").arg(lngCP, 5, 10, QLatin1Char('0'));
    return true;
}

// Every declaration's postal code looked at before any goes to the file: each one that does not
// fit is a format problem of its record (a serious "050" with its reference), and the run makes
// no file.
bool booCodigosPostalesInternet(clsPresentacion& p_pres, Coleccion& p_colErrores) {
    // Without a parameter manager the reasons come out in Spanish. Case and surrounding blanks in
    // IDIOMA do not matter: " e" counts as "E".
    const bool booEuskera =
        p_pres.clsGestorParametros &&
        T::UCase(T::Trim(p_pres.clsGestorParametros->strParametro(QStringLiteral("IDIOMA")))) == u"E";
    bool booBien = true;
    QString strCP, strFalta;
    // The submitter's code reaches the file only in a collective presentation, so with one
    // declaration it is not checked and cannot stop the run.
    if (p_pres.colDeclaraciones.Count() > 1 &&
        !booCodigoPostal(Registro(*p_pres.clsGestorObjetos, kPRESENTADOR, p_pres.objPresentador.colValores),
                         true, booEuskera, strCP, strFalta)) {
        Principal::ColeccionarErrorGrave(p_pres, QStringLiteral("050"), p_pres.strReferencia(), p_colErrores,
                                         strFalta);
        booBien = false;
    }
    // The loop goes on after a bad code, so one run reports all the records to be corrected, each
    // under its own declaration's reference.
    for (const Variante& v : p_pres.colDeclaraciones) {
        const auto dec = v.objComo<clsDeclaracion>();
        if (!dec) continue;
        if (booCodigoPostal(Registro(*p_pres.clsGestorObjetos, kRETENEDOR, dec->objDeclarante.colValores),
                            false, booEuskera, strCP, strFalta))
            continue;
        Principal::ColeccionarErrorGrave(p_pres, QStringLiteral("050"), dec->strReferencia(), p_colErrores,
                                         strFalta);
        booBien = false;
    }
    return booBien;
}

} // namespace

// Entry point of the Internet run. True means that the file was made and the sheet step succeeded
// as well; problems of a record are added to p_colErrores, while an exception is shown to the user
// and gives false.
bool clsPresentacion::booObtenerInternet(Coleccion& p_colErrores) {
    bool booBien = false;
    try {
        if (!clsGestorObjetos) throw std::runtime_error("Sin gestor de objetos.");
        // Emptied before the records are added, so that nothing left in it mixes with this run.
        colInternet.Vaciar();
        // A record that cannot be made has been shown; the steps then fail on it.
        FuncionesEspecialesObjetos::booAgregarObjeto(*clsGestorObjetos, kDEC_Z83, colInternet);
        FuncionesEspecialesObjetos::booAgregarObjeto(*clsGestorObjetos, kINTERNET, colInternet);
        // The order of the chain matters: the data must be in clsGestorXML before the file is
        // generated, and the sheet reads the size and date of the file from disk. The first false
        // skips the rest.
        booBien = booCodigosPostalesInternet(*this, p_colErrores) && booDatosInternet() &&
                  booGenerarFicheroInternet(p_colErrores) && booImprimirHojaInternet();
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Obtener Internet"));
        booBien = false;
    }
    // Reached after success, failure and exception alike, so the values last for one run only.
    colInternet.Vaciar();
    return booBien;
}

// None or one counts as individual. The case of none is not told apart here: the steps that need
// the first declaration refuse it.
bool clsPresentacion::booColectivaInternet() const {
    return colDeclaraciones.Count() > 1;
}

// Hands clsGestorXML one entry for the submitter, if the presentation is collective, and then one
// for each declaration in order. An entry is made of the gathered values and of the record lines
// that go with them.
bool clsPresentacion::booDatosInternet() {
    bool booBien = true;
    try {
        if (!clsGestorXML || !clsProcesadorFicheros || !clsGestorProgreso)
            throw std::runtime_error("Sin los servicios del fichero de Internet.");
        const bool booColectiva = booColectivaInternet();
        // The count sets the progress step, and 0 is kept away from the division. Three
        // declarations give steps of 33, eight give 12 (from 12.5), and 200 or more give 0.
        const int32_t lngDeclaraciones = colDeclaraciones.Count();
        // Halves to even, the platform's rounding of a division.
        const int32_t lngPaso =
            lngDeclaraciones == 0 ? 0 : static_cast<int32_t>(std::nearbyint(100.0 / lngDeclaraciones));
        clsGestorProgreso->curProgreso(Moneda::Cero());
        ActualizarVentanaProgreso(QStringLiteral("100"), lngPaso, QString(), QString());

        // Comes before any entry is gathered, since year, tax number, name and type are written
        // once and are then the same for all the entries.
        if (!booIdentificacionInternet()) booBien = false;
        const Registro internet(*clsGestorObjetos, kINTERNET, colInternet);

        // The submitter's entry goes in before those of the declarations; an individual
        // presentation has none.
        if (booBien && booColectiva)
            booBien = Principal::booPaso(QStringLiteral("Datos Internet"), [&] {
                // Must run before the gathering below, which picks up the address, marks and
                // totals that this call leaves in the INTERNET record.
                if (!booDomicilioInternet(true, objPresentador.colValores)) return false;
                Coleccion colDatos;
                const Registro pre(*clsGestorObjetos, kPRESENTADOR, objPresentador.colValores);
                bool booMAC = clsGestorObjetos->booObtenerMAC_IMP(pre.Valores(), kPRESENTADOR, colDatos, true,
                                                                  kIDIOMA_MAC);
                // The call stands to the left of &&, so it is made even if an earlier one failed,
                // and booMAC still keeps the failure.
                booMAC = clsGestorObjetos->booObtenerMAC_IMP(internet.Valores(), kINTERNET, colDatos, false,
                                                             kIDIOMA_MAC) &&
                         booMAC;
                booMAC = clsGestorObjetos->booObtenerMAC_IMP(internet.Valores(), kINTERNET, colDatos, true,
                                                             kIDIOMA_MAC) &&
                         booMAC;
                // Also guards the next read: Item(1) is taken only when the submitter has a stored
                // record.
                if (!booMAC || objPresentador.colRegistros.booVacia())
                    throw std::runtime_error("No se han podido reunir los datos del presentador.");
                // A copy: the stored record keeps its support.
                QString strRegistro0 = objPresentador.colRegistros.Item(1).strValor();
                // booGuardarRegistro stamps "D" as the support of a type "0" record; the copy that
                // goes to the Internet file carries "I" in its place.
                if (!clsProcesadorFicheros->booFTO_AsignarValor(strRegistro0, QStringLiteral("I"),
                                                                QStringLiteral("SOPORTE"), QString(), 0))
                    throw std::runtime_error(
                        "No se ha podido asignar el soporte al registro del presentador.");
                auto colPDF = std::make_shared<Coleccion>();
                colPDF->booAgregar(Variante(strRegistro0));
                clsGestorXML->AddDeclaracion(colDatos, colPDF, false);
                return true;
            });

        for (const Variante& v : colDeclaraciones) {
            const auto dec = v.objComo<clsDeclaracion>();
            // Once a step failed nothing more goes to the file; the progress still runs to the end.
            if (booBien && dec)
                booBien = Principal::booPaso(QStringLiteral("Datos Internet"), [&] {
                    // Rewrites the shared record for this withholder, so that the values of the
                    // previous entry do not go out with this declaration.
                    if (!booDomicilioInternet(false, dec->objDeclarante.colValores)) return false;
                    Coleccion colDatos;
                    const Registro pre(*clsGestorObjetos, kPRESENTADOR, objPresentador.colValores);
                    const Registro ret(*clsGestorObjetos, kRETENEDOR, dec->objDeclarante.colValores);
                    const Registro d83(*clsGestorObjetos, kDEC_Z83, dec->objDeclarante.colValores);
                    bool booMAC = true;
                    // The four records are gathered into one collection. All four calls are made
                    // even if one fails, and the step is refused afterwards.
                    for (const auto& [r, strObjeto] : {std::pair{&pre, kPRESENTADOR},
                                                       {&ret, kRETENEDOR},
                                                       {&d83, kDEC_Z83},
                                                       {&internet, kINTERNET}})
                        booMAC = clsGestorObjetos->booObtenerMAC_IMP(r->Valores(), strObjeto, colDatos, false,
                                                                     kIDIOMA_MAC) &&
                                 booMAC;
                    if (!booMAC)
                        throw std::runtime_error("No se han podido reunir los datos de la declaración.");
                    // Copies: the declaration's own file keeps its support.
                    auto colPDF = std::make_shared<Coleccion>();
                    // The file holds the record "1" first and only recipients after it: the
                    // type is looked at on the first line alone.
                    bool booPrimera = true;
                    // The loop takes each line by reference because it may stamp it and then moves
                    // it out; the vector is a temporary of this loop, so nobody reads the emptied
                    // lines.
                    for (QString& strLinea : LineasFichero(dec->strFicheroDisco)) {
                        // True on the first pass and false from then on: exchange returns the old
                        // value and lowers the flag in one go.
                        const bool booMirar = std::exchange(booPrimera, false);
                        // Evaluated from left to right: later lines skip the field extraction, a
                        // first line of another type goes on unstamped, and the exception is
                        // thrown only when the stamp itself fails.
                        if (booMirar &&
                            T::Trim(clsProcesadorFicheros->strFTO_ExtraerCampo(
                                strLinea, QStringLiteral("TIPO_REG"), QString(), 0)) == u"1" &&
                            !clsProcesadorFicheros->booFTO_AsignarValor(
                                strLinea, QStringLiteral("I"), QStringLiteral("SOPORTE"), QString(), 0))
                            throw std::runtime_error(
                                "No se ha podido asignar el soporte al registro del retenedor.");
                        colPDF->booAgregar(Variante(std::move(strLinea)));
                    }
                    clsGestorXML->AddDeclaracion(colDatos, colPDF, false);
                    return true;
                });
            ActualizarVentanaProgreso(QStringLiteral("101"), lngPaso, QString(), QString());
        }
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Datos Internet"));
        booBien = false;
    }
    return booBien;
}

// Writes to the INTERNET record who the file belongs to: the submitter if it is collective, else
// the withholder of the first declaration. A failure is shown and gives false, and
// booDatosInternet then adds no entry.
bool clsPresentacion::booIdentificacionInternet() {
    try {
        if (!clsGestorObjetos) throw std::runtime_error("Sin gestor de objetos.");
        const Registro internet(*clsGestorObjetos, kINTERNET, colInternet);
        int32_t lngEjercicio = 0;
        QString strNif, strNombre, strIdentificador, strTipo;
        if (booColectivaInternet()) {
            const Registro pre(*clsGestorObjetos, kPRESENTADOR, objPresentador.colValores);
            lngEjercicio = pre.lngEntero(QStringLiteral("EJERCICIO_0"));
            strNif = pre.strTexto(QStringLiteral("NIF_PRE_0"));
            strNombre = pre.strTexto(QStringLiteral("NOMBRE_PRE"));
            strIdentificador = QStringLiteral("AURKEZLEA / PRESENTADOR");
            strTipo = QStringLiteral("Taldekakoa / Colectiva");
        } else {
            // An empty collection and a first item that is not a declaration both end as null, and
            // so in the same error.
            const auto dec =
                colDeclaraciones.booVacia() ? nullptr : colDeclaraciones.Item(1).objComo<clsDeclaracion>();
            if (!dec) throw std::runtime_error("No hay ninguna declaración.");
            const Registro ret(*clsGestorObjetos, kRETENEDOR, dec->objDeclarante.colValores);
            lngEjercicio = ret.lngEntero(QStringLiteral("EJERCICIO_1"));
            strNif = ret.strTexto(QStringLiteral("NIF_RET_1"));
            strNombre = ret.strTexto(QStringLiteral("NOMBRE_RET_1"));
            strIdentificador = QStringLiteral("ATXIKITZAILEA / RETENEDOR");
            strTipo = QStringLiteral("Banakoa / Individual");
        }
        // All the reads come before the first assignment, so a property that cannot be read leaves
        // the identification as it was.
        internet.Asignar(QStringLiteral("XML_EJERCICIO"), Variante(lngEjercicio));
        internet.Asignar(QStringLiteral("XML_NIF"), Variante(strNif));
        internet.Asignar(QStringLiteral("XML_NOMBRE"), Variante(strNombre));
        internet.Asignar(QStringLiteral("XML_IDENTIFICADOR"), Variante(strIdentificador));
        internet.Asignar(QStringLiteral("DESCTIPODECL_INTER"), Variante(strTipo));
        return true;
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QString());
        return false;
    }
}

// Fills the INTERNET record with the address, telephone, marks and totals of one submitter or
// withholder. It is called again for each entry over the same record, so a value that does not
// apply has to be assigned as empty or 0, not skipped.
bool clsPresentacion::booDomicilioInternet(bool p_booPresentador, Coleccion& p_colValores) {
    try {
        if (!clsGestorObjetos) throw std::runtime_error("Sin gestor de objetos.");
        const QString& strObjeto = p_booPresentador ? kPRESENTADOR : kRETENEDOR;
        const Registro reg(*clsGestorObjetos, strObjeto, p_colValores);
        const Registro internet(*clsGestorObjetos, kINTERNET, colInternet);

        const int32_t lngNumero = reg.lngEntero(QStringLiteral("NUMERO"));
        // Number 12 with letter "B" gives "12B". With number 0 the portal is empty and the letter
        // is dropped too.
        internet.Asignar(QStringLiteral("XML_PORTAL"),
                         Variante(lngNumero == 0 ? QString()
                                                 : QString::number(lngNumero) +
                                                       T::Trim(reg.strTexto(QStringLiteral("LETRA")))));

        // Joins the parts that are not empty with one blank: "A", "" and "IZ" give "A IZ". The
        // blank after the last one goes with the Trim below.
        QString strElementos;
        for (const QString& strPropiedad :
             {QStringLiteral("ESCALERA"), QStringLiteral("PISO"),
              p_booPresentador ? QStringLiteral("PUERTA") : QStringLiteral("MANO")}) {
            const QString s = T::Trim(reg.strTexto(strPropiedad));
            if (!s.isEmpty()) strElementos += s + u' ';
        }
        internet.Asignar(QStringLiteral("XML_ELEMS_DOMI_DECL"), Variante(T::Trim(strElementos)));

        // The province is looked up by a text of at least two digits, so 1 is searched as "01".
        const int32_t lngProvincia = reg.lngEntero(QStringLiteral("PROVINCIA_COD"));
        const QString strProvincia = QStringLiteral("%1").arg(lngProvincia, 2, 10, QLatin1Char('0'));
        QString strCP, strFalta;
        // booObtenerInternet has already checked these codes and collected their errors. Here the
        // text itself is needed, and a code that does not fit ends the step with the Spanish
        // reason.
        if (!booCodigoPostal(reg, p_booPresentador, false, strCP, strFalta))
            throw std::runtime_error(strFalta.toStdString());
        internet.Asignar(QStringLiteral("XML_CP"), Variante(strCP));

        QString strDescripcion;
        // The name goes to the submitter's own record, not to the INTERNET one, so it must be
        // there before that record is gathered. A province that is not found is no error and
        // leaves PROVINCIA as it was.
        if (clsProvincias && clsProvincias->booObtenerDescripcion(strProvincia, strDescripcion) &&
            p_booPresentador)
            reg.Asignar(QStringLiteral("PROVINCIA"), Variante(strDescripcion));

        // The outer Trim removes the joining blank when either part is empty: "" and "MAYOR" give
        // "MAYOR".
        internet.Asignar(QStringLiteral("XML_DOMI_DECL"),
                         Variante(T::Trim(T::Trim(reg.strTexto(QStringLiteral("SIGLAS"))) + u' ' +
                                          T::Trim(reg.strTexto(QStringLiteral("VIA"))))));

        // Exactly one of the three marks below gets an "X": the submitter's entry the first, a
        // declaration on its own the second, a declaration within a collective presentation the
        // third. The other two are emptied.
        const bool booColectiva = booColectivaInternet();
        internet.Asignar(QStringLiteral("XML_PRESPRESENT"),
                         Variante(p_booPresentador ? QStringLiteral("X") : QString()));
        internet.Asignar(QStringLiteral("XML_PRESIND"),
                         Variante(!p_booPresentador && !booColectiva ? QStringLiteral("X") : QString()));
        internet.Asignar(QStringLiteral("XML_PRESRET"),
                         Variante(!p_booPresentador && booColectiva ? QStringLiteral("X") : QString()));
        // The result is not looked at, so a telephone that cannot be obtained does not stop the
        // entry.
        booCalcularTelefono(p_colValores, p_booPresentador);
        if (p_booPresentador) {
            // The totals of the whole presentation go with the submitter's entry alone.
            internet.Asignar(QStringLiteral("XML_TOTAL_DEC"), Variante(int32_t{colDeclaraciones.Count()}));
            internet.Asignar(QStringLiteral("XML_TOTAL_PERC"),
                             Variante(reg.lngEntero(QStringLiteral("TOT_PERCEPTORES"))));
        } else {
            // Each mark needs its own letter and the other field empty. "C" with an empty
            // SUSTITUTIVA marks the first, "S" with an empty COMPLEMENTARIA the second, and both
            // filled in mark neither.
            const QString strComplementaria =
                T::UCase(T::Trim(reg.strTexto(QStringLiteral("COMPLEMENTARIA"))));
            const QString strSustitutiva = T::UCase(T::Trim(reg.strTexto(QStringLiteral("SUSTITUTIVA"))));
            internet.Asignar(QStringLiteral("XML_COMPLEMENTARIA_DECL"),
                             varMarca(strComplementaria == u"C" && strSustitutiva.isEmpty()));
            internet.Asignar(QStringLiteral("XML_SUSTITUTIVA"),
                             varMarca(strComplementaria.isEmpty() && strSustitutiva == u"S"));
            // Clears the totals that the submitter's entry left in the shared record; otherwise
            // each declaration would repeat them.
            internet.Asignar(QStringLiteral("XML_TOTAL_DEC"), Variante(int32_t{0}));
            internet.Asignar(QStringLiteral("XML_TOTAL_PERC"), Variante(int32_t{0}));
        }
        return true;
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QString());
        return false;
    }
}

// Puts the contact telephone in the INTERNET record. When it cannot be determined an empty text is
// assigned, so that the telephone of the previous entry does not stay; the result tells whether it
// was read and stored.
bool clsPresentacion::booCalcularTelefono(const Coleccion& p_colValores, bool p_booPresentador) {
    QString strTelefono;
    const bool booBien =
        booEsPersonaContacto(p_colValores, p_booPresentador ? kPRESENTADOR : kRETENEDOR, strTelefono);
    try {
        if (!clsGestorObjetos) return false;
        Registro(*clsGestorObjetos, kINTERNET, colInternet)
            .Asignar(QStringLiteral("XML_TELEFONO"), Variante(booBien ? strTelefono : QString()));
    } catch (const std::exception&) {
        return false;
    }
    return booBien;
}

// The result says whether the values could be read, not whether the contact is the same person: a
// different contact gives true with an empty telephone.
bool clsPresentacion::booEsPersonaContacto(const Coleccion& p_colValores, const QString& p_strObjeto,
                                           QString& p_strTelefono) {
    p_strTelefono.clear();
    try {
        if (!clsGestorObjetos) return false;
        const Registro reg(*clsGestorObjetos, p_strObjeto, p_colValores);
        const QString strNombre = reg.strTexto(p_strObjeto == kPRESENTADOR ? QStringLiteral("NOMBRE_PRE")
                                                                           : QStringLiteral("NOMBRE_RET_1"));
        const QString strContacto = reg.strTexto(QStringLiteral("NOM_CONTACTO"));
        // The telephone is given only when the contact bears the name of the submitter or
        // withholder, whatever the case and outer blanks. Two empty names also match, and a
        // telephone of 0 comes out empty.
        if (T::Trim(strNombre).compare(T::Trim(strContacto), Qt::CaseInsensitive) == 0)
            p_strTelefono = strNumeroOVacio(reg.lngEntero(QStringLiteral("TEL_CONTACTO")));
        return true;
    } catch (const std::exception&) {
        p_strTelefono.clear();
        return false;
    }
}

// Writes to disk the entries that booDatosInternet added. A failure always leaves a serious error
// to be collected, not just a message on the screen.
bool clsPresentacion::booGenerarFicheroInternet(Coleccion& p_colErrores) {
    try {
        if (!clsGestorXML || !clsGestorParametros || !clsGestorObjetos)
            throw std::runtime_error("Sin los servicios del fichero de Internet.");
        // Model and year of the header come from the first declaration, in a collective
        // presentation too.
        const auto dec =
            colDeclaraciones.booVacia() ? nullptr : colDeclaraciones.Item(1).objComo<clsDeclaracion>();
        if (!dec) throw std::runtime_error("No hay ninguna declaración.");
        const Registro ret(*clsGestorObjetos, kRETENEDOR, dec->objDeclarante.colValores);
        // The model is a text ("Z83") and the year a number: each goes as its own text.
        Coleccion colCabecera;
        colCabecera.booAgregar(Variante(ret.strTexto(QStringLiteral("MODELO_1"))), QStringLiteral("K_101"));
        colCabecera.booAgregar(Variante(QString::number(ret.lngEntero(QStringLiteral("EJERCICIO_1")))),
                               QStringLiteral("K_102"));
        const QString strFichero = Plataforma::strRutaNativa(
            T::Trim(clsGestorParametros->strParametro(QStringLiteral("F_INTERNET"))));
        if (clsGestorXML->booGenerarFichero(strFichero, colCabecera, false)) {
            // Listed as an output only once it has been generated, so a failed file does not
            // appear among the results.
            m_lstSalidas << strFichero;
            return true;
        }
        // "E1" becomes error 105 and "E2" 106; any other code, an empty one included, falls to
        // 107, so no failure goes without an error.
        const QString strCodigo = clsGestorXML->strCodigoError();
        const QString strError = strCodigo == u"E1"   ? QStringLiteral("105")
                                 : strCodigo == u"E2" ? QStringLiteral("106")
                                                      : QStringLiteral("107");
        Principal::ColeccionarErrorGrave(*this, strError, strReferencia(), p_colErrores, QString());
        return false;
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Generar Fichero Internet"));
        // Whatever stopped it, the run must not read as a file made.
        try {
            // Collecting the error may throw as well. That second exception is swallowed, so the
            // method still returns false and the first reason has already been shown.
            Principal::ColeccionarErrorGrave(*this, QStringLiteral("107"), strReferencia(), p_colErrores,
                                             QString());
        } catch (...) {
        }
        return false;
    }
}

// Completes the INTERNET record with the totals and the details of the file, then prints the sheet
// from it. It needs the file on disk, so it comes after booGenerarFicheroInternet.
bool clsPresentacion::booImprimirHojaInternet() {
    try {
        if (!clsGestorObjetos || !clsGestorParametros || !clsGestorProgreso)
            throw std::runtime_error("Sin los servicios de la hoja de Internet.");
        const Registro internet(*clsGestorObjetos, kINTERNET, colInternet);
        int32_t lngPerceptores = 0;
        Moneda curTotal;
        // A collective presentation takes the sums of the whole; an individual one takes the
        // figures of its only declaration.
        if (booColectivaInternet()) {
            lngPerceptores = Registro(*clsGestorObjetos, kPRESENTADOR, objPresentador.colValores)
                                 .lngEntero(QStringLiteral("TOT_PERCEPTORES"));
            curTotal = curTotal_Retenciones();
        } else {
            const auto dec =
                colDeclaraciones.booVacia() ? nullptr : colDeclaraciones.Item(1).objComo<clsDeclaracion>();
            if (!dec) throw std::runtime_error("No hay ninguna declaración.");
            const Registro d83(*clsGestorObjetos, kDEC_Z83, dec->objDeclarante.colValores);
            lngPerceptores = d83.lngEntero(QStringLiteral("TOT_PER"));
            curTotal = d83.curImporte(QStringLiteral("IMP_TOT_RET_ING_CUENTA"));
        }
        // Needed here because the last declaration gathered left both totals at 0 in this record.
        internet.Asignar(QStringLiteral("XML_TOTAL_DEC"), Variante(int32_t{colDeclaraciones.Count()}));
        internet.Asignar(QStringLiteral("XML_TOTAL_PERC"), Variante(lngPerceptores));
        internet.Asignar(QStringLiteral("XML_TOTAL_RETEN_TEXT"),
                         Variante(FuncConversionYColecciones::strMEM_PAN_Currency(curTotal, false, 2, false) +
                                  QStringLiteral(" EUR")));

        // The sheet shows the path as the parameter has it, while the native form is used to look
        // up the file, as when it was generated.
        const QString strRuta = T::Trim(clsGestorParametros->strParametro(QStringLiteral("F_INTERNET")));
        const QFileInfo fi(Plataforma::strRutaNativa(strRuta));
        internet.Asignar(QStringLiteral("XML_FIC_NOM"), Variante(strRuta));
        // The path is shortened to the length that the object manager gives for this property.
        internet.Asignar(
            QStringLiteral("XML_NOM_FIC_AJUSTADO"),
            Variante(ConversionesRegistro::strAcortarRuta(
                strRuta, clsGestorObjetos->lngNumero(kINTERNET, QStringLiteral("XML_NOM_FIC_AJUSTADO")))));
        // Date and size are read from the file itself, so the sheet describes what is on disk at
        // this moment.
        internet.Asignar(QStringLiteral("XML_FIC_FECHA"),
                         Variante(T::FormatoFecha(fi.lastModified(), u"dd/mm/yyyy")));
        internet.Asignar(
            QStringLiteral("XML_FIC_TAM"),
            Variante(FuncConversionYColecciones::strPonerSeparadoresMiles(QString::number(fi.size()))));
        internet.Asignar(QStringLiteral("VERSION"),
                         Variante(ConversionesRegistro::strVersionImpreso(
                             *clsGestorParametros, ConversionesRegistro::strSUFIJO_VERSION)));

        Coleccion colMAC;
        if (!clsGestorObjetos->booObtenerMAC_IMP(internet.Valores(), kINTERNET, colMAC, false, kIDIOMA_MAC))
            throw std::runtime_error("No se han podido reunir los datos de la hoja de Internet.");
        // The file is made: a user who cancelled now only goes without the sheet.
        if (clsGestorProgreso->booCancelado()) return true;
        // The result is kept apart instead of being chained with the next call: in a single && a
        // page that failed would skip booFinalizarTrabajo and leave the job open.
        const bool booPagina = booImprimir(colMAC, QStringLiteral("Z8306"), QStringLiteral("Modelo Z83 - Hoja Internet"));
        // The job ends either way; one that was not printed whole fails the sheet, with its reason.
        const bool booTrabajo = booFinalizarTrabajo();
        // A false makes the whole run false, although the file has been written and is already in
        // m_lstSalidas.
        return booPagina && booTrabajo;
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Imprimir Hoja Internet"));
        return false;
    }
}

} // namespace ZJMZ8305
