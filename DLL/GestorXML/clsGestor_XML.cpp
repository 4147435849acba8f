/*
 * Builds a submission file from a format file and the data of its declarations. booCargarFormato
 * must come first, since sections are looked up when they are written; each AddDeclaracion then
 * appends its tags to a temporary file and keeps its records in memory. booGenerarFichero puts
 * header, declarations and records together in a second temporary file, seals that with an MD5,
 * wraps it with the control section in a third and compresses the result. Values that cannot be
 * written do not stop the writing: the first reason stays in m_strNoValido, and the generation
 * fails when it is checked.
 */
#include "clsGestor_XML.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "FuncConversionYColeccionesPan.h"
#include "LineasTexto.h"
#include "Texto.h"
#include "clsCompresorZip.h"
#include "clsFicTemporal.h"
#include "clsGestorMensajes.h"
#include "clsMD5.h"
#include "clsQvsMD5.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace T = Plataforma::Texto;
namespace Conv = ZJ05_GESPAN::FuncConversionYColecciones;
using Plataforma::BotonesDialogo;
using Plataforma::Coleccion;
using Plataforma::IconoDialogo;

namespace ZJM05_GESXML {

namespace {

void Caja(const QString& strTexto, const QString& strTitulo, IconoDialogo icono = IconoDialogo::Informacion) {
    Plataforma::MsgBox(strTexto, BotonesDialogo::Aceptar, icono, strTitulo);
}

// A field the line does not have reads as empty, the same as a blank one.
QString strCampo(const Coleccion& col, int32_t i) {
    const Plataforma::Variante* v = col.pItem(i);
    return v ? T::Trim(v->strCStr()) : QString();
}

// The tag a section is written under: "RP…" names are all "RP".
QString strEtiqueta(const QString& strSeccion) {
    // Only the tag is shortened: EscribirSeccion still looks up the format under the full name, so
    // RP1 and RP2 can have different elements and both be written as RP.
    return strSeccion.left(2).compare(QLatin1String("RP"), Qt::CaseInsensitive) == 0 ? QStringLiteral("RP")
                                                                                     : strSeccion;
}

} // namespace

clsGestor_XML::clsGestor_XML() {
    m_strQVSNET = QCoreApplication::applicationDirPath() + QStringLiteral("/QVSNET.TXT");
    // If no temporary file can be made the name stays empty and nothing is opened. The constructor
    // reports nothing; booGenerar tests the name and tells the user.
    m_strDeclaraciones = clsFicTemporal().strCrear();
    m_fDeclaraciones.fnDiscoLleno(fnDiscoLleno());
    if (!m_strDeclaraciones.isEmpty()) m_fDeclaraciones.booAbrir(m_strDeclaraciones);
}

// The message catalogue is optional: without one, or when its text is blank, a fixed phrase in the
// current language is used, so the box always has a reason to show.
QString clsGestor_XML::strDiscoLleno() const {
    QString strTexto;
    if (m_pMensajes)
        strTexto = m_pMensajes->strMensaje(QStringLiteral("305"), QStringLiteral("MEN"), m_strIdioma);
    if (!strTexto.trimmed().isEmpty()) return strTexto;
    return booEuskera() ? QStringLiteral("Diskoa beteta dago") : QStringLiteral("El disco está lleno");
}

clsGestor_XML::~clsGestor_XML() {
    BorrarDeclaraciones();
}

// Closes before removing, because Windows does not delete a file that is open in this way.
// Clearing the name makes a second call harmless, such as the destructor's after a failed
// generation.
void clsGestor_XML::BorrarDeclaraciones() {
    m_fDeclaraciones.booCerrar();
    if (!m_strDeclaraciones.isEmpty()) QFile::remove(m_strDeclaraciones);
    m_strDeclaraciones.clear();
}

// Keys are stored in upper case by booCargarFormato, so the search ignores case. The pointer leads
// into m_Secciones and is valid only until the sections are loaded again.
const std::vector<clsCampo_XML>* clsGestor_XML::pSeccion(const QString& p_strNombre) const {
    const auto it = m_Secciones.constFind(T::UCase(p_strNombre));
    return it == m_Secciones.constEnd() ? nullptr : &*it;
}

// ---------------------------------------------------------------- Format file

void clsGestor_XML::AgregarElementoFormato(std::vector<clsCampo_XML>& p_Seccion, const Coleccion& p_Partes) {
    // Fields are taken by position, counted from 1; field 1, the section name, has already been
    // used by the caller to choose p_Seccion.
    clsCampo_XML c;
    c.strNombre = strCampo(p_Partes, 2);
    c.lngContador = Conv::lngPAN_MEM_Long(strCampo(p_Partes, 3));
    c.strVDefecto = strCampo(p_Partes, 4);
    c.strObjeto = strCampo(p_Partes, 5);
    c.strPropiedad = strCampo(p_Partes, 6);
    c.booTratable = Conv::booPAN_MEM_Boolean(strCampo(p_Partes, 7));
    c.booImprimible = Conv::booPAN_MEM_Boolean(strCampo(p_Partes, 8));
    c.strFTO_XML = strCampo(p_Partes, 9);
    c.lngLongitud = Conv::lngPAN_MEM_Long(strCampo(p_Partes, 10));
    p_Seccion.push_back(std::move(c));
}

// Collects consecutive lines of one section and stores them when the name changes or the file
// ends. It replaces the earlier format at once, so after a failure m_Secciones holds only the
// sections stored up to that point.
bool clsGestor_XML::booCargarFormato(const QString& p_strNF) {
    const QString strTitulo = QStringLiteral("Cargar formatos");
    m_Secciones.clear();
    m_SeccionesAvisadas.clear();
    QStringList lineas;
    QString strError;
    if (!ZJM05_GESMI::booLeerLineasAnsi(p_strNF, lineas, strError)) {
        Caja(strError, strTitulo);
        return false;
    }
    QString strActual;
    std::vector<clsCampo_XML> seccion;
    // Stores the section just finished. lngLinea is the number, counted from 1, of the last line
    // before the next section. The empty name is the state before the first section, when there is
    // nothing to store.
    auto booGuardar = [&](int32_t lngLinea) {
        if (strActual.isEmpty()) return true;
        const QString strClave = T::UCase(strActual);
        // With groups RI, RP1, RI the second RI is found here; inserting it would replace the
        // elements of the first.
        if (m_Secciones.contains(strClave)) {
            Caja(booEuskera()
                     ? QStringLiteral("'%1' formatu-fitxategiko '%2' atala bi lerro-multzo bereizitan dago "
                                      "(%3. lerroan amaitzen da bigarrena).")
                           .arg(p_strNF, strActual)
                           .arg(lngLinea)
                     : QStringLiteral(
                           "La sección '%2' del fichero de formato '%1' está en dos grupos de líneas "
                           "separados (el segundo acaba en la línea %3).")
                           .arg(p_strNF, strActual)
                           .arg(lngLinea),
                 strTitulo);
            return false;
        }
        // The vector is moved out, so it is set to empty again before the next section's elements
        // are added.
        m_Secciones.insert(strClave, std::move(seccion));
        seccion = {};
        return true;
    };
    Coleccion partes;
    for (int32_t i = 0; i < lineas.size(); ++i) {
        if (!ZJM05_GESMI::booDescomponerLinea(lineas.at(i), partes, QStringLiteral("|"), 10)) return false;
        const QString strNombre = strCampo(partes, 1);
        // A line without a section (a blank one) belongs to none.
        if (strNombre.isEmpty()) continue;
        if (strNombre.compare(strActual, Qt::CaseInsensitive) != 0) {
            // The index i counts from 0, so it equals the number of the previous line: a new
            // section found at index 5, the sixth line, passes 5.
            if (!booGuardar(i)) return false;
            strActual = strNombre;
        }
        AgregarElementoFormato(seccion, partes);
    }
    // The last section has no following name to trigger its storing, so it is stored here. A file
    // with no sections at all loads successfully.
    return booGuardar(static_cast<int32_t>(lineas.size()));
}

// ---------------------------------------------------------------- Sections

bool clsGestor_XML::booTextoAdmisible(const QString& p_strTexto) {
    // Values are written raw, without escaping. Angle brackets would be read as tags, the quote is
    // the attribute delimiter, and a line break would split the element's line.
    bool booAscii = true;
    for (QChar ch : p_strTexto) {
        if (ch == u'<' || ch == u'>' || ch == u'\'' || ch == u'\r' || ch == u'\n') return false;
        if (ch.unicode() >= 0x80) booAscii = false;
    }
    // ASCII exists unchanged in the code page, so the full check is made only when some other
    // character was seen.
    return booAscii || Plataforma::booRepresentableAnsi(p_strTexto);
}

// Keeps a message for the first bad text only; later ones return false without changing it.
// Callers here ignore the result and rely on m_strNoValido being tested before the file is
// accepted.
bool clsGestor_XML::booAdmitido(const QString& p_strTexto, const QString& p_strDonde) {
    if (booTextoAdmisible(p_strTexto)) return true;
    if (m_strNoValido.isEmpty()) {
        // Stays null when no forbidden character is found, which leaves the code page as the only
        // possible cause. The loop must therefore test the same characters as booTextoAdmisible.
        QChar chMalo;
        for (QChar ch : p_strTexto)
            if (ch == u'<' || ch == u'>' || ch == u'\'' || ch == u'\r' || ch == u'\n') {
                chMalo = ch;
                break;
            }
        // p_strDonde names the element or record as the subject of the sentence.
        QString strCaracter;
        if (chMalo.isNull())
            strCaracter = booEuskera() ? QStringLiteral("kode-orriak ezin dituen karaktereak")
                                       : QStringLiteral("caracteres que la página de códigos no admite");
        else if (chMalo == u'\r' || chMalo == u'\n')
            strCaracter =
                booEuskera() ? QStringLiteral("lerro-jauzi bat") : QStringLiteral("un salto de línea");
        else
            strCaracter = u'"' + QString(chMalo) + u'"';
        // The three texts are put in by a single arg call, so a percent sign followed by a digit
        // inside the value is not taken for another placeholder.
        m_strNoValido = booEuskera()
                            ? QStringLiteral("%1 %2 ditu, eta ezin da fitxategian dagoen bezala idatzi: "
                                             "\"%3\". Ez da fitxategia sortu.")
                                  .arg(p_strDonde, strCaracter, p_strTexto)
                            : QStringLiteral("%1 contiene %2, que no se puede escribir tal cual en el "
                                             "fichero: \"%3\". No se ha generado el fichero.")
                                  .arg(p_strDonde, strCaracter, p_strTexto);
    }
    return false;
}

QString clsGestor_XML::strValorElemento(const clsCampo_XML& p_Campo, const Coleccion* p_Datos,
                                        const QString& p_strHASH, const QDateTime& p_dtmAhora) {
    // The default wins over everything else: V gives an empty value and any other text is the
    // value itself, so a lower case v is written as v. Only an element without a default goes on
    // to the reserved names and then to the data.
    const QString strDefecto = T::Trim(p_Campo.strVDefecto);
    if (strDefecto.compare(QLatin1String("V"), Qt::CaseSensitive) == 0) return {};
    if (!p_Campo.strVDefecto.isEmpty()) return p_Campo.strVDefecto;
    const QString strNombre = T::UCase(p_Campo.strNombre);
    if (strNombre == QLatin1String("FCREAC")) return p_dtmAhora.date().toString(QStringLiteral("yyyyMMdd"));
    if (strNombre == QLatin1String("HCREAC")) return p_dtmAhora.time().toString(QStringLiteral("HHmmss"));
    if (strNombre == QLatin1String("HASH")) return p_strHASH;
    // The counter makes the key: an element with counter 12 takes its value from K_12. The control
    // section passes no data, so there an element must have a default or a reserved name.
    const Plataforma::Variante* v =
        p_Datos ? p_Datos->pItem(QStringLiteral("K_") + QString::number(p_Campo.lngContador)) : nullptr;
    if (v) return v->strCStr();
    // The missing value is written as an empty element and does not make the generation fail; the
    // box is left out when m_booDesarrollo is set.
    if (!m_booDesarrollo)
        Caja(QStringLiteral("Elemento no tratado:") + p_Campo.strNombre, QStringLiteral("Generar Sección"));
    return {};
}

// The plain form uses the element's name as the tag. The other always uses CMP with the name as an
// attribute: C1, printable but not processable, gets ID='C1' IMP='S' PRC='N'. A value of blanks
// only is written as an empty element; any other keeps its blanks.
QString clsGestor_XML::strFormarLineaXML(const clsCampo_XML& p_Campo, const QString& p_strValor,
                                         bool p_booPlano) {
    const bool booVacio = T::Trim(p_strValor).isEmpty();
    if (p_booPlano) {
        if (booVacio) return u'<' + p_Campo.strNombre + QStringLiteral(" />");
        return u'<' + p_Campo.strNombre + u'>' + p_strValor + QStringLiteral("</") + p_Campo.strNombre + u'>';
    }
    const QString strApertura = QStringLiteral("<CMP ID='") + p_Campo.strNombre + QStringLiteral("' IMP='") +
                                (p_Campo.booImprimible ? u'S' : u'N') + QStringLiteral("' PRC='") +
                                (p_Campo.booTratable ? u'S' : u'N') + u'\'';
    if (booVacio) return strApertura + QStringLiteral(" />");
    return strApertura + u'>' + p_strValor + QStringLiteral("</CMP>");
}

// A section missing from the format still gets its opening and closing tags, so callers go on as
// usual, but m_strNoValido is set and the file will not be generated.
void clsGestor_XML::EscribirSeccion(const QString& p_strSeccion, FicheroXML& p_Fichero,
                                    const Coleccion* p_Datos, bool p_booPlano, const QString& p_strHASH) {
    const QString strEt = strEtiqueta(p_strSeccion);
    p_Fichero.EscribirLinea(u'<' + strEt + u'>');
    const std::vector<clsCampo_XML>* seccion = pSeccion(p_strSeccion);
    if (!seccion) {
        // A file without one of its sections is no submission: it fails, said once a section.
        if (!m_SeccionesAvisadas.contains(p_strSeccion, Qt::CaseInsensitive)) {
            m_SeccionesAvisadas << p_strSeccion;
            Caja(booEuskera()
                     ? QStringLiteral("Formatu-fitxategiak ez du '%1' atala.").arg(p_strSeccion)
                     : QStringLiteral("El fichero de formato no tiene la sección '%1'.").arg(p_strSeccion),
                 QStringLiteral("Generar sección"));
        }
        // An earlier reason is kept, since it is the one the user will be told at the end.
        if (m_strNoValido.isEmpty())
            m_strNoValido =
                booEuskera()
                    ? QStringLiteral("Formatu-fitxategiak ez du '%1' atala. Ez da fitxategia sortu.")
                          .arg(p_strSeccion)
                    : QStringLiteral(
                          "El fichero de formato no tiene la sección '%1'. No se ha generado el fichero.")
                          .arg(p_strSeccion);
    } else {
        // Read once for the whole section, so that FCREAC and HCREAC come from the same instant
        // even if midnight passes while writing.
        const QDateTime dtmAhora = m_fnReloj ? m_fnReloj() : QDateTime::currentDateTime();
        for (const clsCampo_XML& c : *seccion) {
            const QString strValor = strValorElemento(c, p_Datos, p_strHASH, dtmAhora);
            // The line is written even if the value is refused; the temporary file is then never
            // turned into an archive.
            booAdmitido(strValor, (booEuskera() ? QStringLiteral("%1/%2 elementuak")
                                                : QStringLiteral("El elemento %1/%2"))
                                      .arg(strEt, c.strNombre));
            p_Fichero.EscribirLinea(strFormarLineaXML(c, strValor, p_booPlano));
        }
    }
    p_Fichero.EscribirLinea(QStringLiteral("</") + strEt + u'>');
}

// ---------------------------------------------------------------- Declarations and the file

void clsGestor_XML::AddDeclaracion(const Coleccion& p_Datos, std::shared_ptr<const Coleccion> p_colPDF,
                                   bool p_booPresentador) {
    // The number is taken before the records are added. With two declarations already there the
    // next is 3, or 2 with a presenter, who is number 0. The flag must be the same in every call
    // and in booGenerarFichero, which numbers the REG blocks from it.
    const int64_t lngNumero = static_cast<int64_t>(m_colRegistros.size()) + (p_booPresentador ? 0 : 1);
    m_fDeclaraciones.EscribirLinea(QStringLiteral("<DECLAR NAME='") + QString::number(lngNumero) +
                                   QStringLiteral("'>"));
    EscribirSeccion(QStringLiteral("RI"), m_fDeclaraciones, &p_Datos, true);
    EscribirSeccion(m_strNomRegistroP, m_fDeclaraciones, &p_Datos, false);
    m_fDeclaraciones.EscribirLinea(QStringLiteral("</DECLAR>"));
    // A declaration without records gets an empty collection: the list keeps one entry for each
    // declaration, in order, and booGenerar can read every entry without a null test.
    m_colRegistros.push_back(p_colPDF ? std::move(p_colPDF) : std::make_shared<const Coleccion>());
}

// A caller must count on p_strFichero being gone after any failure, even one found before anything
// was written, such as too many declarations.
bool clsGestor_XML::booGenerarFichero(const QString& p_strFichero, const Coleccion& p_colDatos,
                                      bool p_booPresentador) {
    if (booGenerar(p_strFichero, p_colDatos, p_booPresentador)) return true;
    // Whatever stopped it, no archive of that name is left as if this one were made: neither a part
    // of it nor an older one the user agreed to replace.
    if (QFileInfo(p_strFichero).isFile()) QFile::remove(p_strFichero);
    return false;
}

bool clsGestor_XML::booGenerar(const QString& p_strFichero, const Coleccion& p_colDatos,
                               bool p_booPresentador) {
    const int64_t lngDeclaraciones = static_cast<int64_t>(m_colRegistros.size());
    // The presenter's entry counts towards the limit. This case shows no box: the caller learns it
    // from the code E1, and the declarations are deleted.
    if (lngDeclaraciones > m_lngMaxDeclaraciones) {
        m_strCodigoError = QStringLiteral("E1");
        BorrarDeclaraciones();
        return false;
    }
    const QString strTitulo = QStringLiteral("Generar fichero");
    // Closing flushes the last lines and gives false if any line failed since the file was opened.
    // FicheroXML has already shown its own failures, so only the missing temporary file is told
    // here. The file is not opened again, so no declaration can be added afterwards.
    if (!m_fDeclaraciones.booCerrar() || m_strDeclaraciones.isEmpty()) {
        if (m_strDeclaraciones.isEmpty())
            Caja(booEuskera() ? QStringLiteral("Ezin izan da aldi baterako fitxategia sortu.")
                              : QStringLiteral("No se ha podido crear un fichero temporal."),
                 strTitulo);
        BorrarDeclaraciones();
        return false;
    }
    const QString strParteDatos = clsFicTemporal().strCrear();
    if (strParteDatos.isEmpty()) {
        Caja(booEuskera() ? QStringLiteral("Ezin izan da aldi baterako fitxategia sortu.")
                          : QStringLiteral("No se ha podido crear un fichero temporal."),
             strTitulo);
        return false;
    }
    bool booHecho = false;
    {
        FicheroXML f(fnDiscoLleno());
        if (f.booAbrir(strParteDatos)) {
            EscribirSeccion(QStringLiteral("R0"), f, &p_colDatos, true);
            // The presenter is not counted: four entries with a presenter give 3.
            f.EscribirLinea(QStringLiteral("<RD NUMERO='") +
                            QString::number(lngDeclaraciones - (p_booPresentador ? 1 : 0)) +
                            QStringLiteral("'>"));
            // Closed explicitly because the destructor would lose the result, and because the
            // declarations are appended next through another handle.
            booHecho = f.booCerrar();
        }
    }
    if (booHecho) booHecho = booConcatenarFicheros(strParteDatos, m_strDeclaraciones, fnDiscoLleno());
    if (booHecho) {
        FicheroXML f(fnDiscoLleno());
        // Opening appends, so the closing RD tag lands after the declarations just copied.
        booHecho = f.booAbrir(strParteDatos);
        if (booHecho) {
            f.EscribirLinea(QStringLiteral("</RD>"));
            f.EscribirLinea(QStringLiteral("<DATOS>"));
            // Repeats the numbering of AddDeclaracion, so that each REG carries the same number as
            // its DECLAR.
            int64_t lngReg = p_booPresentador ? 0 : 1;
            for (const std::shared_ptr<const Coleccion>& registros : m_colRegistros) {
                f.EscribirLinea(QStringLiteral("<REG NAME='") + QString::number(lngReg) +
                                QStringLiteral("'>"));
                int64_t lngOrden = 1;
                for (const Plataforma::Variante& v : *registros) {
                    const QString strRegistro = v.strCStr();
                    // Once a reason is known the remaining records are neither scanned nor
                    // described; the generation is already bound to fail.
                    if (m_strNoValido.isEmpty() && !booTextoAdmisible(strRegistro))
                        booAdmitido(strRegistro, booEuskera()
                                                     ? QStringLiteral("%1. aitorpenaren %2. erregistroak")
                                                           .arg(lngReg)
                                                           .arg(lngOrden)
                                                     : QStringLiteral("El registro %2 de la declaración %1")
                                                           .arg(lngReg)
                                                           .arg(lngOrden));
                    f.EscribirLinea(QStringLiteral("<SUBREG ORDEN='") + QString::number(lngOrden) +
                                    QStringLiteral("'>") + strRegistro + QStringLiteral("</SUBREG>"));
                    ++lngOrden;
                }
                f.EscribirLinea(QStringLiteral("</REG>"));
                ++lngReg;
            }
            // Written without a line end, because the MD5 is taken over this file exactly as it
            // stands. booCrearFichero adds the missing CR LF later, outside the sealed bytes.
            f.EscribirLinea(QStringLiteral("</DATOS>"), true);
            booHecho = f.booCerrar();
        }
    }
    // Tested before sealing and compressing, so a refused value never reaches the archive.
    if (booHecho && !m_strNoValido.isEmpty()) {
        Caja(m_strNoValido, strTitulo);
        booHecho = false;
    }
    if (booHecho) booHecho = booCrearFichero(strParteDatos, p_strFichero);
    QFile::remove(strParteDatos);
    return booHecho;
}

// The seal must be computed first, because the control section that carries it stands before the
// sealed data in the final text. Temporary text is removed on success and failure alike once it
// has been created.
bool clsGestor_XML::booCrearFichero(const QString& p_strParteDatos, const QString& p_strFichero) {
    QString strHASH;
    {
        clsQvsMD5 sello;
        sello.setBooUtilizarTemporal(true);
        const bool booSellado = sello.booCodificarFichero(p_strParteDatos);
        if (booSellado) strHASH = sello.strMD5();
        // Done before the result is looked at, so the temporary copy goes in both cases; the error
        // code and file name are still asked for afterwards.
        sello.DestruirFicheroTemporal();
        if (!booSellado) {
            // A full temporary folder is said as such, with the copy that did not fit.
            QString strTexto = QStringLiteral("Error al generar el MD5");
            if (sello.intError() == clsMD5::intERR_DISCO_LLENO)
                strTexto +=
                    QStringLiteral(": ") + strDiscoLleno() + QStringLiteral(": ") + sello.strFicheroFallido();
            Caja(strTexto, QStringLiteral("Generar fichero"), IconoDialogo::Critico);
            return false;
        }
    }
    const QString strTexto = clsFicTemporal().strCrear();
    if (strTexto.isEmpty()) {
        Caja(booEuskera() ? QStringLiteral("Ezin izan da aldi baterako fitxategia sortu.")
                          : QStringLiteral("No se ha podido crear un fichero temporal."),
             QStringLiteral("Crear fichero"));
        return false;
    }
    bool booHecho = false;
    {
        FicheroXML f(fnDiscoLleno());
        if (f.booAbrir(strTexto)) {
            f.EscribirLinea(QStringLiteral("<ENVIO>"));
            // The data pointer is null: this section is filled from defaults, the creation date
            // and time, and the seal.
            EscribirSeccion(QStringLiteral("RC"), f, nullptr, true, strHASH);
            booHecho = f.booCerrar();
        }
    }
    // The control section's values are checked as every other.
    if (booHecho && !m_strNoValido.isEmpty()) {
        Caja(m_strNoValido, QStringLiteral("Crear fichero"));
        booHecho = false;
    }
    if (booHecho) booHecho = booConcatenarFicheros(strTexto, p_strParteDatos, fnDiscoLleno());
    if (booHecho) {
        FicheroXML f(fnDiscoLleno());
        booHecho = f.booAbrir(strTexto);
        if (booHecho) {
            // An empty line gives just the CR LF that ends the closing DATOS line.
            f.EscribirLinea(QString());
            f.EscribirLinea(QStringLiteral("</ENVIO>"));
            booHecho = f.booCerrar();
        }
    }
    bool booComprimido = false;
    if (booHecho) {
        // Leaves the uncompressed text beside the application, taken before the temporary file is
        // removed. A failure of this copy does not affect the result.
        CopiarFichero(strTexto, m_strQVSNET);
        clsCompresorZip zip;
        zip.AddFile(strTexto);
        booComprimido = zip.booComprimir(p_strFichero);
        if (!booComprimido)
            Caja(QStringLiteral("Error al comprimir fichero"), QStringLiteral("Crear Fichero"),
                 IconoDialogo::Informacion);
    }
    QFile::remove(strTexto);
    if (!booComprimido) return false;
    const QFileInfo fi(p_strFichero);
    if (!fi.isFile()) return false;
    // The limit applies to the compressed size, and a file of exactly that size is accepted. As
    // with E1 there is no box, only the code for the caller.
    if (fi.size() > m_lngMaxTamaño) {
        m_strCodigoError = QStringLiteral("E2");
        QFile::remove(p_strFichero);
        return false;
    }
    return true;
}

} // namespace ZJM05_GESXML
