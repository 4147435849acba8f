// The reading of the data file: every line converted, checked against its record format and handed
// to the record classes by its type; the declarations closed as they end; then one output route,
// and every entry of the run in the errors file.
#include "clsMain.h"

#include "BFG_FIC.h"
#include "Carpetas.h"
#include "ClsGestorErrores.h"
#include "CodePage.h"
#include "ConversionesRegistro.h"
#include "Dialogos.h"
#include "FuncionesBasicasMI.h"
#include "LineaDatos.h"
#include "Moneda.h"
#include "Principal.h"
#include "Texto.h"
#include "Variante.h"
#include "clsDeclaracion.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsLstDescrip.h"
#include "clsPresentacion.h"
#include "clsProcesadorFicheros.h"
#include "clsReferencia.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <exception>
#include <functional>
#include <utility>
#include <memory>

namespace ZJMZ8305 {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

// These types can serve both to look up a message and to file the entry made from it, so a message
// and its entry should be given the same one.
const QString strMEN = QStringLiteral("MEN");
const QString strGRV = QStringLiteral("GRV");
const QString strAVI = QStringLiteral("AVI");
const QString strTITULO_LECTURA = QStringLiteral("Leer Fichero de Datos");
// The one serious entry of a run that made no output: the main program must not take it for a
// submission.
const QString strCODIGO_SIN_SALIDA = QStringLiteral("992");

} // namespace

// The state of one reading; it lives for one call of booProcesarFicheroDatos.
struct clsMain::Lectura {
    // Belongs to the caller and must outlive the reading.
    ZJM05_GESPROG::clsGestorProgreso& prog;
    // The entries gather here in memory and reach the errors file in one go, through
    // booGrabarListaErrores at the end of the run.
    Coleccion colErrores;
    // Null until booProcesarFicheroDatos creates it; Ultima and ErrorGrave dereference it without
    // a check.
    std::unique_ptr<clsPresentacion> pres;
    int16_t intContador = 0;
    QString strReferencia;
    // Once true it stays true for the whole reading: it ends the loop over the lines and rules out
    // any output.
    bool booError = false;
    // Set together with booError wherever booObligatoriosOK is found or made false.
    bool booParar = false;
    // Passed by reference to the record classes, which report through it, and set back to true
    // when a new declaration opens.
    bool booObligatoriosOK = true;
    bool booPresentador = false;
    // Whether the current declaration has had a type 2 record; cleared when the next type 1 record
    // closes it.
    bool booPerceptor = false;
    // An estimate, not a count of bytes read: Despachar adds a fixed amount for each record type.
    // One record each of types 0, 6, 1 and 8 and ten of type 2 give 250 + 400 + 250 + 798 + 2500 =
    // 4198. It serves the progress percentage alone.
    int64_t lngBytes = 0;
    int64_t lngLongitud = 0;
    int64_t lngLinea = 0;
    // Why the run made no output, when no entry of its own says it.
    QString strDetalleSinSalida;
    // The line being read; its room serves every line.
    QByteArray bytLinea;
    // The progress line's text, looked up once: it is told at every record.
    QString strMensaje149;
    // What the progress window was last told: a record that changes neither tells it nothing.
    Moneda curUltimoPorcentaje = Moneda::DesdeEntero(-1);
    // Declarations are numbered from 1, so -1 matches none and the first call always tells the
    // window its text.
    int32_t lngUltimaDeclaracion = -1;
    bool booEuskera = false;

    explicit Lectura(ZJM05_GESPROG::clsGestorProgreso& p_prog) : prog(p_prog) {}

    // Items count from 1, so the last one sits at Count(). The collection must not be empty: the
    // callers test booVacia first.
    std::shared_ptr<clsDeclaracion> Ultima() const {
        return pres->colDeclaraciones.Item(pres->colDeclaraciones.Count()).objComo<clsDeclaracion>();
    }
    // The byte estimate against the file's length, halves to the even neighbour; it may pass 100.
    Moneda curPorcentaje() const {
        // Covers an empty or unopened file, which would otherwise mean a division by zero.
        if (lngLongitud < 1) return Moneda::Cero();
        const int64_t lngNum = lngBytes * 100;
        int64_t q = lngNum / lngLongitud;
        const int64_t r2 = (lngNum % lngLongitud) * 2;
        // The doubled remainder is compared with the length to round without fractions. With 400
        // bytes in the file, 250 read give 62 and a remainder of 200, an exact half, and the even
        // 62 stays; 254 read give 63 and the same remainder, and the odd 63 goes up to 64.
        if (r2 > lngLongitud || (r2 == lngLongitud && (q % 2) != 0)) ++q;
        Moneda cur;
        return Moneda::booDesdeEntero(q, cur) ? cur : Moneda::Cero();
    }
};

QString clsMain::strMensajeLectura(const QString& p_strCodigo, const QString& p_strTipo) const {
    return T::Trim(
        m_GestorMensajes->strMensaje(p_strCodigo, p_strTipo, strParametro(QStringLiteral("IDIOMA"))));
}

// Adds to the list in memory and not to the file. Callers pass 0 as the number when the entry
// names no declaration.
void clsMain::AgregarEntrada(Lectura& p_l, int32_t p_lngNumero, const QString& p_strCodigo,
                             const QString& p_strTipo, const QString& p_strTexto,
                             const QString& p_strReferencia) {
    m_GestorErrores->booActualizarColeccionErrores(p_lngNumero, p_strCodigo, p_strTipo, p_strTexto,
                                                   p_strReferencia, p_l.colErrores);
}

void clsMain::MotivoDeclaracion(Lectura& p_l, const clsDeclaracion& p_objDeclaracion) {
    // A record refused for its files (a full temporary folder) has no entry of its own.
    if (p_l.strDetalleSinSalida.isEmpty()) p_l.strDetalleSinSalida = p_objDeclaracion.strMotivoFallo();
}

// Files the entry and fails the run in one call, so callers need not set booError themselves.
// Control comes back to the caller, which must return or test booError before going on.
void clsMain::ErrorGrave(Lectura& p_l, const QString& p_strCodigo, const QString& p_strReferencia) {
    p_l.booError = true;
    Principal::ColeccionarErrorGrave(*p_l.pres, p_strCodigo, p_strReferencia, p_l.colErrores, QString());
}

void clsMain::ActualizarDeclaracion(Lectura& p_l, int32_t p_lngNumero) {
    const Moneda curPorcentaje = p_l.curPorcentaje();
    if (curPorcentaje != p_l.curUltimoPorcentaje) {
        p_l.prog.curProgreso(curPorcentaje);
        p_l.curUltimoPorcentaje = curPorcentaje;
    }
    // The percentage is told above this return on purpose of order: further records of the same
    // declaration still move the bar while the text stays as it is.
    if (p_lngNumero == p_l.lngUltimaDeclaracion) return;
    if (p_l.strMensaje149.isNull()) p_l.strMensaje149 = strMensajeLectura(QStringLiteral("149"), strMEN);
    p_l.prog.strProcesoEnCurso(p_l.strMensaje149 + u' ' + QString::number(p_lngNumero));
    p_l.lngUltimaDeclaracion = p_lngNumero;
}

// Only exceptions derived from std::exception stop here. Anything else leaves
// booProcesarFicheroDatos and is turned into a false by the step wrapper in
// booRealizarDeclaraciones.
void clsMain::PasoLectura(Lectura& p_l, const std::function<void()>& p_fn) {
    // An unexpected failure is told and fails the run; what follows still runs.
    try {
        p_fn();
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), strTITULO_LECTURA);
        p_l.booError = true;
        // The first reason is kept, since later failures are often only its consequence.
        if (p_l.strDetalleSinSalida.isEmpty()) p_l.strDetalleSinSalida = QString::fromUtf8(e.what());
    }
}

// Goes through the run in phases: progress window, presentation, file opening, line loop, final
// checks, one output route and the writing of the entries. Each phase is wrapped in PasoLectura,
// and they talk to one another through the flags of Lectura, so that a failed phase skips the
// reading and the output but never the closing entries.
bool clsMain::booProcesarFicheroDatos(ZJM05_GESPROG::clsGestorProgreso& p_GestorProgreso) {
    Lectura l(p_GestorProgreso);
    l.booEuskera = T::UCase(T::Trim(strParametro(QStringLiteral("IDIOMA")))) == u"E";
    const QString strDatos = Plataforma::strRutaNativa(strParametro(QStringLiteral("F_DATOS")));
    // This name picks the output route: when it is given the run makes the Internet file, and when
    // it is blank it prepares the printed and volume outputs.
    const QString strInternet = T::Trim(strParametro(QStringLiteral("F_INTERNET")));
    // Only this value has the lines converted from OEM to ANSI; with any other they are taken as
    // ANSI.
    const bool booOEM = T::UCase(strParametro(QStringLiteral("TIPO_CARACTERES"))) == u"ASCII";
    QFile fichero(strDatos);
    bool booAbierto = false;

    PasoLectura(l, [&] {
        p_GestorProgreso.strIdioma(T::Trim(strParametro(QStringLiteral("IDIOMA"))));
        p_GestorProgreso.strTituloProceso(QStringLiteral("Darizido Tavru Pernosta"));
        p_GestorProgreso.strIconoAplicacion(strEnModulo(QStringLiteral("qvs.ico")));
        p_GestorProgreso.strMensajeCancelacion(strMensajeLectura(QStringLiteral("229"), strMEN));
        p_GestorProgreso.curProgreso(Moneda::Cero());
        p_GestorProgreso.Mostrar();
    });
    l.pres = std::make_unique<clsPresentacion>();
    // The reference is good until l.pres.reset() near the end of the function.
    clsPresentacion& pres = *l.pres;
    // Lent as plain pointers: clsMain owns the services, and the presentation is destroyed before
    // them. They are set before the first call on pres.
    pres.clsProcesadorFicheros = m_ProcesadorFicheros.get();
    pres.clsProcesadorImpresion = m_ProcesadorImpresion.get();
    pres.clsGestorParametros = m_GestorParametros.get();
    pres.clsGestorObjetos = m_GestorObjetos.get();
    pres.clsGestorMensajes = m_GestorMensajes.get();
    pres.clsGestorErrores = m_GestorErrores.get();
    pres.clsGestorProgreso = &p_GestorProgreso;
    pres.clsProcesadorPDF = m_ProcesadorPDF.get();
    pres.clsProvincias = m_Provincias.get();
    pres.clsGestorXML = m_GestorXML.get();
    pres.booRegistrosCodigos = strInternet.isEmpty();
    PasoLectura(l, [&] {
        // One seal for the whole run.
        pres.strSelloDigital = m_Referencia->strValor();
        if (!pres.booAsignarValoresPorDefecto()) l.booError = true;
    });
    PasoLectura(l, [&] {
        // Added ahead of the checks below, so that a refused run still records when it started and
        // on which data file.
        AgregarEntrada(l, 0, QStringLiteral("094"), strMEN,
                       strMensajeLectura(QStringLiteral("094"), strMEN) + u' ' +
                           QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
                           u' ' + strDatos,
                       QString());
    });
    PasoLectura(l, [&] {
        // The Internet file must end in ".Z83", capitals: a name without a point is refused too.
        if (strInternet.isEmpty()) return;
        const QString strNombre = BFG_FIC::strExtraerNombreFichero(strInternet);
        // The point is looked for in the bare name, so one in a folder, as in "a.b/Z83", does not
        // count. "DATOS.Z83" passes and "DATOS.z83" is refused.
        if (strNombre.contains(u'.') && ConversionesRegistro::strExtraerExtension(strInternet) == u"Z83")
            return;
        // The data file is still opened after this, but the loop does not run, so no line of it is
        // read.
        l.booError = true;
        AgregarEntrada(l, 0, QStringLiteral("1000"), strGRV,
                       strMensajeLectura(QStringLiteral("1000"), strGRV), QString());
    });
    PasoLectura(l, [&] {
        booAbierto = fichero.open(QIODevice::ReadOnly);
        if (!booAbierto) {
            const QString strAviso = strTexto(QStringLiteral("No se puede leer el fichero de datos"),
                                              QStringLiteral("Ezin da datu-fitxategia irakurri")) +
                                     QStringLiteral(" (") + strDatos + QStringLiteral("): ") +
                                     fichero.errorString();
            Principal::Informar(strAviso, strTITULO_LECTURA);
            l.booError = true;
            // An open failure has no entry of its own; this text reaches the errors file inside
            // the run's serious entry.
            l.strDetalleSinSalida = strAviso;
            return;
        }
        l.lngLongitud = fichero.size();
        // Has to be caught here: the loop would read nothing, ComprobacionesFinales would return
        // without an error as there is neither declaration nor presenter, and an output would be
        // tried with no data.
        if (l.lngLongitud == 0) {
            l.booError = true;
            AgregarEntrada(l, 0, QStringLiteral("826"), strGRV,
                           strMensajeLectura(QStringLiteral("826"), strGRV), QString());
        }
    });

    // The first line with a fault ends the reading, so the errors file lists the faults of that
    // line and not of those after it. A cancellation is noticed between lines.
    while (booAbierto && !l.booError && !l.booParar && !p_GestorProgreso.booCancelado() && !fichero.atEnd()) {
        PasoLectura(l, [&] {
            QByteArray& bytLinea = l.bytLinea;
            const bool booLeida = ZJM05_GESMI::LineaDatos::booLeerLinea(fichero, bytLinea);
            ++l.lngLinea;
            // A false from the reader counts as a failure only when the device reports an error;
            // otherwise the line goes on as read.
            if (!booLeida && fichero.error() != QFileDevice::NoError) {
                const QString strAviso = fichero.errorString();
                Principal::Informar(strAviso, strTITULO_LECTURA);
                l.booError = true;
                l.strDetalleSinSalida = strAviso;
                return;
            }
            // The order matters: for a line ending in CR LF, the LF must go first to bring the CR
            // to the end. At most one of each is removed.
            if (bytLinea.endsWith('\n')) bytLinea.chop(1);
            if (bytLinea.endsWith('\r')) bytLinea.chop(1);
            QString strLinea = Plataforma::strDesdeAnsi(bytLinea);
            if (booOEM) strLinea = ZJM05_GESMI::FuncionesBasicas::strOEM_ANSI(strLinea);
            // Before the HOST conversion, which would make blanks of them.
            QStringList lstFaltas = ZJM05_GESMI::LineaDatos::lstFaltasControl(strLinea, l.booEuskera);
            if (!ConversionesRegistro::booConvertirHOSTCompleto(strLinea)) {
                // No entry of its own: the run's serious entry says which line.
                l.booError = true;
                l.strDetalleSinSalida =
                    strTexto(QStringLiteral("la línea %1 del fichero de datos no se puede convertir a los "
                                            "caracteres admitidos"),
                             QStringLiteral("datu-fitxategiaren %1. lerroa ezin da onartutako karaktereetara "
                                            "bihurtu"))
                        .arg(l.lngLinea);
            }
            // Blank only when blank as read: NULs and other controls the conversion blanked are a fault.
            if (T::Trim(strLinea).isEmpty() && lstFaltas.isEmpty()) return;
            const QString strTipo =
                m_ProcesadorFicheros->strFTO_ExtraerCampo(strLinea, QStringLiteral("TIPO_REG"), QString(), 0);
            Coleccion colProblemas;
            // A line that the conversion left blank skips the format check; its control characters
            // are already among the faults.
            if (!T::Trim(strLinea).isEmpty() && !m_ProcesadorFicheros->booFTO_Validar(strLinea, colProblemas))
                for (const Variante& v : colProblemas)
                    lstFaltas << v.strValor();
            // A line cut short or run long would shift or lose fields without a word.
            lstFaltas += ZJM05_GESMI::LineaDatos::lstFaltasLongitud(*m_ProcesadorFicheros, strLinea, l.booEuskera);
            if (!lstFaltas.isEmpty()) {
                l.booError = true;
                const QString strMensaje050 = strMensajeLectura(QStringLiteral("050"), strGRV);
                // One entry for each fault, all with the same message text in front. std::as_const
                // keeps the loop from detaching the shared list, which would copy it.
                for (const QString& strFalta : std::as_const(lstFaltas))
                    AgregarEntrada(l, 0, QStringLiteral("050"), strGRV, strMensaje050 + QStringLiteral(": ") + strFalta,
                                   QString());
            }
            // Only a line without faults goes further, so the record classes receive text already
            // checked against its format. The entries made inside Despachar concern the order and
            // the content of the records.
            if (!l.booError) Despachar(l, strTipo, strLinea);
        });
    }
    if (booAbierto) fichero.close();

    // The last declaration has no type 1 record after it to close it, so it is closed here.
    if (!l.booError) PasoLectura(l, [&] { ComprobacionesFinales(l); });

    bool booSalida = false;
    PasoLectura(l, [&] {
        if (p_GestorProgreso.booCancelado()) {
            AgregarEntrada(l, 0, QStringLiteral("111"), strMEN,
                           strMensajeLectura(QStringLiteral("111"), strMEN), QString());
            // A cancelled run gets neither "102" nor "103". booSalida is still false, so the
            // serious entry below is added to this one.
            return;
        }
        if (!l.booError && l.booObligatoriosOK && !l.booParar) {
            // The bar starts again from zero for the output, having measured the reading until
            // now.
            p_GestorProgreso.curProgreso(Moneda::Cero());
            if (!strInternet.isEmpty()) {
                if (!pres.booObtenerInternet(l.colErrores)) l.booError = true;
            } else {
                // The copies and the barcodes first: a run refused for them writes no volume.
                QString strMotivo;
                if (!pres.booPrepararSalidas(l.colErrores, strMotivo)) {
                    l.booError = true;
                    if (l.strDetalleSinSalida.isEmpty()) l.strDetalleSinSalida = strMotivo;
                } else {
                    bool booCancelado = false;
                    // A failed choice and a cancelled one both prevent the outputs, but only the
                    // cancelled one gets a notice, "304".
                    if (!pres.booSeleccionarUnidad(booCancelado)) l.booError = true;
                    if (booCancelado) {
                        l.booError = true;
                        AgregarEntrada(l, 0, QStringLiteral("304"), strAVI,
                                       strMensajeLectura(QStringLiteral("304"), strAVI), QString());
                    }
                    if (!l.booError && !pres.booObtenerSalidas(l.booPresentador, l.colErrores))
                        l.booError = true;
                }
            }
            // A print job that failed names the system's reason in the run's serious entry.
            if (l.booError && l.strDetalleSinSalida.isEmpty()) l.strDetalleSinSalida = pres.strErrorImpresion();
            // A failed run leaves no volume, Internet file or PDF file beside its "103"; what it
            // cannot take back (a job a queue took) its serious entry names.
            if (l.booError) {
                // The withdrawal comes first, because what could not be taken back is known only
                // after trying. Those names are appended to a reason already present, after "; ",
                // so neither text is lost.
                pres.RetirarSalidas();
                const QString strQuedan = pres.strSalidasNoRetiradas();
                if (!strQuedan.isEmpty())
                    l.strDetalleSinSalida = l.strDetalleSinSalida.isEmpty()
                                                ? strQuedan
                                                : l.strDetalleSinSalida + QStringLiteral("; ") + strQuedan;
            }
        } else {
            // No output was tried, because of an error or a stop; marking the error makes the
            // closing entry below "103" instead of "102".
            l.booError = true;
        }
        // The one place where booSalida can become true. An exception earlier in this step jumps
        // over it, so the run still counts as one without output.
        booSalida = !l.booError;
        const QString strCodigo = l.booError ? QStringLiteral("103") : QStringLiteral("102");
        AgregarEntrada(
            l, pres.intNumeroDeclaracionProceso(), strCodigo, strMEN,
            T::Trim(strMensajeLectura(strCodigo, strMEN) + QStringLiteral(" Ref.: ") + l.strReferencia),
            l.strReferencia);
    });
    if (!booSalida) {
        // One serious entry whatever the reason, so that no caller takes the run for a submission.
        PasoLectura(l, [&] {
            Principal::ColeccionarErrorGrave(pres, strCODIGO_SIN_SALIDA, QString(), l.colErrores,
                                             l.strDetalleSinSalida);
        });
    }
    if (!p_GestorProgreso.booCancelado())
        p_GestorProgreso.strProcesoEnCurso(strMensajeLectura(QStringLiteral("114"), strMEN));
    // The run's temporary parts go before its entries are written: on a full temporary folder
    // the room they free is what lets the errors file say why the run failed.
    PasoLectura(l, [&] { pres.Terminar(); });
    bool booGrabado = false;
    // booGrabado stays false if the writing throws.
    PasoLectura(l, [&] { booGrabado = m_GestorErrores->booGrabarListaErrores(l.colErrores); });
    if (!p_GestorProgreso.booCancelado()) {
        Moneda cur;
        if (p_GestorProgreso.curProgreso().booSumar(Moneda::DesdeEntero(50), cur))
            p_GestorProgreso.curProgreso(cur);
    }
    l.colErrores.Vaciar();
    l.pres.reset();
    // An output whose entries could not be written is still a failure, since the main program
    // learns the outcome from the errors file.
    return booSalida && booGrabado;
}

// Enforces the order of the records as well as sharing them out. Types 2 and 8 belong to the last
// declaration opened, so without one they give "803"; a type 1 record closes the declaration
// before it and opens the next. Any type not handled gives "809". The caller passes only lines
// that had no faults, and booError is false on entry.
void clsMain::Despachar(Lectura& p_l, const QString& p_strTipo, const QString& p_strLinea) {
    clsPresentacion& pres = *p_l.pres;
    if (p_strTipo == u"0" || p_strTipo == u"6") {
        if (p_strTipo == u"0") p_l.lngBytes += 250;
        if (!pres.objPresentador.booCargarRegistro(pres, p_strLinea, p_l.colErrores, p_strTipo,
                                                   p_l.booObligatoriosOK))
            p_l.booError = true;
        if (!p_l.booObligatoriosOK) p_l.booParar = p_l.booError = true;
        p_l.booPresentador = true;
        if (p_strTipo == u"6" && !p_l.booError) p_l.lngBytes += 400;
    } else if (p_strTipo == u"1") {
        if (!pres.colDeclaraciones.booVacia()) {
            // The declaration before this one is complete.
            const auto anterior = p_l.Ultima();
            // The declaration being closed had no type 2 record. ErrorGrave sets booError, which
            // also skips its validation below.
            if (!p_l.booPerceptor) ErrorGrave(p_l, QStringLiteral("806"), anterior->strReferencia());
            if (!p_l.booError) {
                p_l.booPerceptor = false;
                // Nothing in the data marks the end of a declaration, so it can be validated only
                // when the next one begins or, for the last one, in ComprobacionesFinales.
                if (!anterior->booValidarDeclaracion(p_l.colErrores)) {
                    p_l.booParar = p_l.booError = true;
                    p_l.booObligatoriosOK = false;
                    MotivoDeclaracion(p_l, *anterior);
                }
            }
            // This reference ends up in the closing "102" or "103" entry. It follows the reading:
            // the declaration just closed here, the current one at its type 8 record.
            p_l.strReferencia = anterior->strReferencia();
            // The progress window (and a stop asked from outside) gets its turn once a declaration.
            if (!p_l.booError) QCoreApplication::processEvents();
        }
        auto dec = std::make_shared<clsDeclaracion>();
        ++p_l.intContador;
        // Starts afresh for the new declaration; a failure of the one before it remains in
        // booParar and booError.
        p_l.booObligatoriosOK = true;
        // Set before the record is loaded, so that the declaration can already reach the
        // presentation and its services.
        dec->objPresentacion = &pres;
        if (!dec->objDeclarante.booCargarRegistro(*dec, p_strLinea, p_l.colErrores, p_strTipo,
                                                  p_l.booObligatoriosOK))
            p_l.booError = true;
        if (!p_l.booObligatoriosOK) p_l.booParar = p_l.booError = true;
        p_l.lngBytes += 250;
        // Added even when its record failed to load. The collection shares the object with dec, so
        // the number given on the next line is seen through it as well.
        pres.colDeclaraciones.booAgregar(Variante(dec));
        dec->intNumeroDeclaracion = p_l.intContador;
        // The record is saved only when everything so far went well. A refusal makes no entry
        // here, so its reason is passed on to the run's serious entry.
        if (!p_l.booError && !dec->booGuardarRegistro(p_strLinea, p_strTipo)) {
            p_l.booError = true;
            MotivoDeclaracion(p_l, *dec);
        }
        ActualizarDeclaracion(p_l, dec->intNumeroDeclaracion);
    } else if (p_strTipo == u"8") {
        if (pres.colDeclaraciones.booVacia()) {
            ErrorGrave(p_l, QStringLiteral("803"), QString());
            return;
        }
        const auto dec = p_l.Ultima();
        // A declaration takes a single type 8 record. The second gets the same code as one without
        // a declaration, but with the reference of the declaration it would have changed.
        if (dec->objDeclarante.booAdicionalCargado) {
            ErrorGrave(p_l, QStringLiteral("803"), dec->strReferencia());
            return;
        }
        if (!dec->objDeclarante.booCargarRegistro(*dec, p_strLinea, p_l.colErrores, p_strTipo,
                                                  p_l.booObligatoriosOK))
            p_l.booError = true;
        if (!p_l.booObligatoriosOK) p_l.booParar = p_l.booError = true;
        p_l.strReferencia = dec->strReferencia();
        p_l.lngBytes += 798;
        p_l.prog.strProcesoGeneral(strMensajeLectura(QStringLiteral("846"), strMEN) + u' ' +
                                   p_l.strReferencia);
    } else if (p_strTipo == u"2") {
        if (pres.colDeclaraciones.booVacia()) {
            ErrorGrave(p_l, QStringLiteral("803"), QString());
            return;
        }
        const auto dec = p_l.Ultima();
        p_l.booPerceptor = true;
        // The declarant must hold exactly two records by now; a type 2 record that comes too early
        // is refused with "804".
        if (dec->objDeclarante.colRegistros.Count() != 2) {
            ErrorGrave(p_l, QStringLiteral("804"), dec->strReferencia());
        } else {
            // A plain pointer back to the object that contains the group; a shared one would make
            // the declaration keep itself alive. It is set before booValidar runs.
            dec->objGrupoPerceptor.objDeclaracion = dec.get();
            if (!dec->objGrupoPerceptor.booValidar(p_strLinea, p_l.colErrores)) {
                // A failed validation is treated like a missing mandatory field: it stops the
                // reading and rules out the output.
                p_l.booObligatoriosOK = false;
                p_l.booParar = p_l.booError = true;
            }
            if (!p_l.booError && !dec->booGuardarRegistro(p_strLinea, p_strTipo)) {
                p_l.booError = true;
                MotivoDeclaracion(p_l, *dec);
            }
            p_l.lngBytes += 250;
        }
        // intContador is the number of the last declaration, the same one that dec points to, so
        // usually only the percentage changes.
        ActualizarDeclaracion(p_l, p_l.intContador);
    } else {
        ErrorGrave(p_l, QStringLiteral("809"), QString());
    }
}

// Closes the last declaration with the checks that Despachar makes at each type 1 record, then
// checks what can be judged only with the whole file read. It is called only when the reading left
// no error.
void clsMain::ComprobacionesFinales(Lectura& p_l) {
    clsPresentacion& pres = *p_l.pres;
    if (pres.colDeclaraciones.booVacia()) {
        // A presenter with no declaration behind it is refused with "812".
        if (p_l.booPresentador) {
            p_l.booError = true;
            AgregarEntrada(p_l, 0, QStringLiteral("812"), strGRV,
                           strMensajeLectura(QStringLiteral("812"), strGRV), QString());
        }
        return;
    }
    const auto dec = p_l.Ultima();
    if (!p_l.booPerceptor) ErrorGrave(p_l, QStringLiteral("806"), dec->strReferencia());
    if (!p_l.booError && !dec->booValidarDeclaracion(p_l.colErrores)) {
        p_l.booObligatoriosOK = false;
        p_l.booParar = p_l.booError = true;
        MotivoDeclaracion(p_l, *dec);
    }
    p_l.strReferencia = dec->strReferencia();
    // A single declaration may come without a presenter; two or more without one give "1001".
    if (!p_l.booError && pres.colDeclaraciones.Count() > 1 && !p_l.booPresentador)
        ErrorGrave(p_l, QStringLiteral("1001"), QString());
    if (!p_l.booError && p_l.booPresentador) {
        // With a presenter, the closing entry carries the presentation's reference in place of the
        // last declaration's.
        p_l.strReferencia = pres.strReferencia();
        // Comes last, when the declarations have each passed their own validation.
        if (!pres.booValidar(p_l.colErrores)) p_l.booError = true;
    }
    // The window was told this number when the declaration was opened, so this call brings only
    // the percentage up to date, including a type 8 record, which does not report by itself.
    ActualizarDeclaracion(p_l, dec->intNumeroDeclaracion);
}

} // namespace ZJMZ8305
