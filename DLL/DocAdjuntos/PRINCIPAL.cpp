/*
 * Starts and ends the run the other classes work with, and holds their shared access to the
 * database, messages and text cutting. booInicializar builds the services in a fixed order, each
 * only if the one before it came up, and hands the run over only when complete. Reading and saving
 * a record both build a bound statement from the connection's one table, run it through the
 * storage object and then give the free texts back untrimmed. Failures of the database are mostly
 * told here in a box, and the caller gets false.
 */
#include "PRINCIPAL.h"

#include "BFG_FIC.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "ResultadoBD.h"
#include "SentenciaLigada.h"
#include "Texto.h"
#include "clsConexion.h"
#include "clsOrigenDatosAlmac.h"

namespace DAZJ05::PRINCIPAL {

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESBAS::ErrorBD;
namespace ErroresBD = ZJ05_GESBAS::ErroresBD;
namespace T = Plataforma::Texto;

void Informar(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

// Only the first letter counts, in either case and after blanks: " eus" gives "E". Whatever else
// comes, an empty text included, is taken as Spanish.
QString strLetraIdioma(const QString& strIdioma) {
    return T::UCase(T::Left(T::Trim(strIdioma), 1)) == QLatin1String("E") ? QStringLiteral("E")
                                                                          : QStringLiteral("C");
}

namespace {

QString strRuta(const QString& strCarpeta, const QString& strRelativa) {
    return Plataforma::strRutaNativa(BFG_FIC::strComponerRuta(strCarpeta, strRelativa));
}

// The design of the shipped database, built into the library; read once.
const ZJ05_GESBAS::PlantillaBD& PlantillaDA() {
    // The load runs at the first call only. If it fails, the box appears once and the template is
    // kept as it stands; later calls do not try again.
    static const ZJ05_GESBAS::PlantillaBD plantilla = [] {
        ZJ05_GESBAS::PlantillaBD p;
        ZJ05_GESBAS::ErrorBD error;
        if (!p.booCargarFichero(QStringLiteral(":/esquemas/DA.sql"), error))
            Informar(error.strDescripcion, ZJ05_GESBAS::strTituloDiseño());
        return p;
    }();
    return plantilla;
}

// The one table of a connection; null after a box.
const ZJ05_GesSQL::clsConexionTabla* pTablaUnica(const clsEjecucion& run, const QString& strConexion,
                                                 const QString& strTitulo) {
    // Without a connection manager the null comes with no box.
    if (!run.goGestorConexSQL) return nullptr;
    return ZJ05_GesSQL::pTablaUnica(*run.goGestorConexSQL, strConexion, strTitulo);
}

// The statement binds a text trimmed: a free text of lstTalCual gets its value back as written.
// An insert binds every column in order; an update its other columns in order, then its keys.
void ConservarTextos(const ZJ05_GesSQL::clsConexionTabla& tabla, const Coleccion& colValores, bool booAlta,
                     const QStringList& lstTalCual, ZJ05_GesSQL::SentenciaLigada& s) {
    if (lstTalCual.isEmpty()) return;
    size_t lngValor = 0;
    // An insert needs one pass over the columns, an update two: first the columns that are not
    // keys, then the keys. With the columns K (key), A and B, an insert binds K, A, B at 0, 1, 2
    // and an update binds A, B, K at 0, 1, 2.
    for (const bool booClaves : {false, true}) {
        for (int32_t i = 0; i < tabla.lngNumeroCampos(); ++i) {
            const auto& c = tabla.Campo(i);
            if (!booAlta && c.booClave() != booClaves) continue;
            // Counted before the tests below, because a column that is passed over still takes up
            // its place among the bound values.
            const size_t lngEste = lngValor++;
            // A key keeps the trimmed value the statement gave it, even when lstTalCual names it.
            if (c.booClave() || lngEste >= s.valores.size() ||
                !lstTalCual.contains(c.strPropiedad(), Qt::CaseInsensitive))
                continue;
            const Variante* pRegistro = colValores.pItem(c.strObjeto());
            const auto registro = pRegistro ? pRegistro->colValor() : nullptr;
            const Variante* v = registro ? registro->pItem(c.strPropiedad()) : nullptr;
            // An empty text is not put back; what the statement bound for it stays.
            if (v && v->Tipo() == Plataforma::TipoVariante::Texto && !v->strValor().isEmpty())
                s.valores[lngEste] = Variante(v->strValor());
        }
        if (booAlta) break;
    }
}

} // namespace

// Runs a query and gives its rows as texts, trimmed except for the columns whose index, from 0, is
// in lngTalCual. True with no rows means that nothing matched. False means an error, already told
// in a box, and then filas is empty even if some rows had been read.
bool booConsultar(clsEjecucion& run, const QString& strSQL, const std::vector<Variante>& valores,
                  std::vector<QStringList>& filas, const QString& strTitulo,
                  const QSet<int32_t>& lngTalCual) {
    filas.clear();
    ErrorBD error;
    const auto& dtb = run.goInterfazAlmac ? run.goInterfazAlmac->Dtb() : nullptr;
    // A missing database is made into an error like the others, so it ends in the same box below.
    if (!dtb) error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
    std::unique_ptr<ZJ05_GESBAS::ResultadoBD> r;
    if (dtb) r = dtb->AbrirResultado(strSQL, valores, error);
    while (r && !r->booEOF()) {
        QStringList fila;
        for (int32_t i = 0; i < r->lngCampos(); ++i)
            fila << (lngTalCual.contains(i) ? r->strTexto(i) : T::Trim(r->strTexto(i)));
        filas.push_back(std::move(fila));
        // A move that fails leaves its reason in error, which the test after the loop looks at;
        // the rows read so far are then dropped.
        if (!r->booMoverSiguiente(error)) break;
    }
    if (!error.booHay()) return true;
    filas.clear();
    Informar(ErroresBD::strTextoError(error.lngNumero), strTitulo);
    return false;
}

bool booInicializar(bool booPruebas, const QString& strIdioma, std::unique_ptr<clsEjecucion>& p_Ejecucion) {
    // The caller's pointer is emptied first, so on every false return it holds no run.
    p_Ejecucion.reset();
    auto run = clsEjecucion::Nueva();
    if (!run) {
        Informar(strLetraIdioma(strIdioma) == QLatin1String("E")
                     ? QStringLiteral(
                           "Dokumentu erantsi bat irekita dago jada. Itxi ezazu beste bat ireki aurretik.")
                     : QStringLiteral("Ya hay un documento adjunto abierto. Ciérrelo antes de abrir otro."),
                 QStringLiteral("QVS"));
        return false;
    }
    // 1. The files, below the library's folder.
    run->strCarpeta = Plataforma::strCarpetaPrograma();
    run->strRutaBD = strRuta(run->strCarpeta, strRUTA_BD);
    run->strRutaDefinicionImpresion = strRuta(run->strCarpeta, strRUTA_DEFINICION_IMPRESION);
    run->strRutaBorrador = strRuta(run->strCarpeta, strRUTA_BORRADOR);
    run->strRutaImagenes = strRuta(run->strCarpeta, strRUTA_IMAGENES);

    // 2. The storage object, shared and read-write. A damaged database, or one of another design
    // than the shipped one, is refused before anything of it is read or written.
    run->goInterfazAlmac = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
    // The order matters: && stops at the first answer of false, so the integrity is checked only
    // on an open database and the design only on a sound one.
    bool booBien = run->goInterfazAlmac->booConectar(run->strRutaBD, false, false) &&
                   run->goInterfazAlmac->booComprobarIntegridad() &&
                   run->goInterfazAlmac->booComprobarDiseño(PlantillaDA(), {}, strLetraIdioma(strIdioma));
    // 3. The message manager, on a connection of its own.
    if (booBien) {
        // From here on each service is made only while booBien holds, so a run handed to the
        // caller has all of them.
        run->goGestorMensajes = std::make_unique<ZJ05_GESMES::clsGestorMensajes>();
        booBien = run->goGestorMensajes->booInicializar(run->strRutaBD, QStringLiteral("CON"),
                                                        QStringLiteral("CON"));
    }
    // 4. to 6. Screens, objects and SQL connections through the storage object.
    if (booBien) {
        run->goGestorPantallas = std::make_unique<ZJ05_GESPAN::clsGestorPantallas>();
        booBien = run->goGestorPantallas->booCargarGestorPantallas(*run->goInterfazAlmac);
    }
    if (booBien) {
        run->goGestorObjetos = std::make_shared<ZJ05_GESOBJ::clsgestorObjetos>();
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(*run->goInterfazAlmac);
        booBien = run->goGestorObjetos->booCargarGestorObjetos(origen);
    }
    if (booBien) {
        run->goGestorConexSQL = std::make_unique<ZJ05_GesSQL::clsGestorConexSQL>();
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(*run->goInterfazAlmac);
        booBien = run->goGestorConexSQL->booCargarConexiones(origen);
    }
    // 7., 8. The print processor; the draft picture only in a test build.
    if (booBien) {
        run->goProcesadorImpresion = std::make_unique<ZJM05_GESIMP::ClsProcesadorImpresion>();
        booBien = run->goProcesadorImpresion->booCargar(run->strRutaDefinicionImpresion);
        if (booBien && booPruebas) run->goProcesadorImpresion->strBorradorWMF(run->strRutaBorrador);
    }
    // The processor exists whenever booBien is still true, as it was made in the block above.
    if (booBien) run->goProcesadorImpresion->strRutaArchivo(run->strRutaImagenes);

    // A run that did not start holds nothing: the database and its lock go with it.
    if (!booBien) return false;
    // The only place where the caller gets the run: p_Ejecucion is set exactly when the answer is
    // true.
    p_Ejecucion = std::move(run);
    return true;
}

void Finalizar(std::unique_ptr<clsEjecucion>& p_Ejecucion) {
    // A pointer that is already empty is accepted, so calling this twice does no harm.
    if (p_Ejecucion) p_Ejecucion->Finalizar();
    p_Ejecucion.reset();
}

// Reads the record whose keys are in colValores and writes its columns back into the same
// collection. Only the first row found is used.
bool booRecuperarDatosConexion(clsEjecucion& p_Ejecucion, const QString& strConexion, Coleccion& colValores,
                               const QStringList& lstTalCual) {
    const QString strTitulo = QStringLiteral("Recuperar datos conexión");
    if (!p_Ejecucion.goGestorObjetos) return false;
    const auto* tabla = pTablaUnica(p_Ejecucion, strConexion, strTitulo);
    if (!tabla) return false;
    ZJ05_GesSQL::SentenciaLigada sel;
    if (!ZJ05_GesSQL::booConstruirLigada(*tabla, ZJ05_GesSQL::TipoLigada::Seleccionar, colValores,
                                         *p_Ejecucion.goGestorObjetos, sel, QStringLiteral("Generar SELECT")))
        return false;
    // The same index stands for the table's field, the column of the result and the item of the
    // row, so the SELECT has to give its columns in the order of Campo.
    QSet<int32_t> lngTalCual;
    for (int32_t i = 0; i < tabla->lngNumeroCampos(); ++i)
        if (lstTalCual.contains(tabla->Campo(i).strPropiedad(), Qt::CaseInsensitive)) lngTalCual.insert(i);
    std::vector<QStringList> filas;
    if (!booConsultar(p_Ejecucion, sel.strSQL, sel.valores, filas, QStringLiteral("Consulta SQL"),
                      lngTalCual))
        return false;
    // No record is not an error: the answer is false with no box, unlike a failed query, which has
    // been told.
    if (filas.empty()) return false;
    // The row is checked before booBAS_MEM copies it into the record.
    if (!ZJ05_GesSQL::booFilaLegible(*tabla, filas.front(), 0, colValores, strTitulo)) return false;
    Coleccion fila;
    for (const QString& s : filas.front())
        fila.booAgregar(Variante(s));
    // The copy's own answer is not looked at: a value it could not convert has been shown.
    p_Ejecucion.goGestorConexSQL->booBAS_MEM(strConexion, fila, colValores, *p_Ejecucion.goGestorObjetos);
    // The copy trims every text: the free texts get theirs back as stored.
    for (const int32_t i : lngTalCual) {
        const auto& c = tabla->Campo(i);
        const Variante* pRegistro = colValores.pItem(c.strObjeto());
        if (const auto registro = pRegistro ? pRegistro->colValor() : nullptr)
            p_Ejecucion.goGestorObjetos->AsignarValor(c.strObjeto(), c.strPropiedad(),
                                                      Variante(filas.front().value(i)), *registro);
    }
    return true;
}

// Inserts or updates one record. True says that the statement ran, and p_Resultado.lngFilas how
// many rows it touched. A duplicate key is the one database error not told here: booDuplicada is
// set and the message is left to the caller.
bool booGrabarConexion(clsEjecucion& p_Ejecucion, const QString& strConexion, const Coleccion& colValores,
                       bool booAlta, const QString& strIdioma, ResultadoGrabacion& p_Resultado,
                       const QStringList& lstTalCual) {
    p_Resultado = {};
    const QString strTitulo = booAlta ? QStringLiteral("Generar INSERT") : QStringLiteral("Generar UPDATE");
    if (!p_Ejecucion.goGestorObjetos) return false;
    const auto* tabla = pTablaUnica(p_Ejecucion, strConexion, strTitulo);
    if (!tabla) return false;
    const auto& objetos = *p_Ejecucion.goGestorObjetos;
    // A text longer than its property would be cut on the way in: refused, naming the field.
    auto fnGrabable = [&](const ZJ05_GesSQL::clsConexionCampo& c, const Variante& v, const QString&,
                          int32_t lngLongitud) {
        // The length is measured on the trimmed text. Values that are not text, and properties
        // with a length of 0 or less, have no limit here.
        if (v.Tipo() != Plataforma::TipoVariante::Texto || lngLongitud <= 0 ||
            T::Trim(v.strValor()).size() <= lngLongitud)
            return true;
        QString strTexto;
        if (p_Ejecucion.goGestorMensajes)
            strTexto = p_Ejecucion.goGestorMensajes->strMensaje(QStringLiteral("CLS"), 3, strIdioma);
        // The box ends with the field's description and both lengths, for example "(260 > 250)"
        // for 260 characters in a property of 250.
        strTexto += QStringLiteral(":\n") +
                    objetos.strDescripcion(c.strObjeto(), c.strPropiedad(), strIdioma) +
                    QStringLiteral(" (%1 > %2)").arg(T::Trim(v.strValor()).size()).arg(lngLongitud);
        Informar(strTexto, QStringLiteral("QVS"));
        return false;
    };
    ZJ05_GesSQL::SentenciaLigada s;
    if (!ZJ05_GesSQL::booConstruirLigada(
            *tabla, booAlta ? ZJ05_GesSQL::TipoLigada::Insertar : ZJ05_GesSQL::TipoLigada::Actualizar,
            colValores, objetos, s, strTitulo, fnGrabable))
        return false;
    // Works on the values already bound in s, so it must stand between building the statement and
    // running it.
    ConservarTextos(*tabla, colValores, booAlta, lstTalCual, s);
    ErrorBD error;
    const auto& dtb = p_Ejecucion.goInterfazAlmac ? p_Ejecucion.goInterfazAlmac->Dtb() : nullptr;
    if (!dtb) {
        // This is not the duplicate-key error, so it is told by the box below.
        error = ErroresBD::Error(ErroresBD::lngOBJETO_NO_VALIDO);
    } else if (dtb->booEjecutar(s.strSQL, s.valores, error)) {
        p_Resultado.lngFilas = dtb->lngFilasAfectadas();
        return true;
    }
    p_Resultado.booDuplicada = error.lngNumero == ErroresBD::lngCLAVE_DUPLICADA;
    if (!p_Resultado.booDuplicada)
        Informar(ErroresBD::strTextoError(error.lngNumero) + QStringLiteral("\r\n\r\n") +
                     ZJ05_GesSQL::strSentenciaVisible(s.strSQL, s.valores),
                 QStringLiteral("Error de grabación en Base de Datos "));
    return false;
}

// Shows the first error of the collection only, as a notice or as a question, and gives the name
// of its field in strCampo, empty when the error names none.
void MostrarError(clsEjecucion& p_Ejecucion, const Coleccion& colErrores, const QString& strObjeto,
                  const QString& strIdioma, const QString& strTitulo, QString& strCampo, bool booPreguntar,
                  bool& booRespuesta) {
    strCampo.clear();
    const Variante* pPrimero = colErrores.pItem(1);
    const auto error = pPrimero ? pPrimero->colValor() : nullptr;
    // Without a first error nothing is shown, and booRespuesta keeps the caller's value.
    if (!error) return;
    const QString strTipo = error->Item(QStringLiteral("TIP")).strCStr();
    const int32_t lngCodigo = error->Item(QStringLiteral("COD")).lngValor();
    const QString strPropiedad = T::Trim(error->Item(QStringLiteral("CMP1")).strCStr());
    QString strTexto;
    if (p_Ejecucion.goGestorMensajes)
        strTexto = p_Ejecucion.goGestorMensajes->strMensaje(strTipo, lngCodigo, strIdioma);
    if (!strPropiedad.isEmpty() && p_Ejecucion.goGestorObjetos)
        strTexto += QStringLiteral(":") + QChar(10) +
                    p_Ejecucion.goGestorObjetos->strDescripcion(strObjeto, strPropiedad, strIdioma);
    strCampo = strPropiedad;
    if (booPreguntar) {
        // Only a Yes is written to booRespuesta. A No leaves it untouched, so the caller must set
        // it to false beforehand.
        if (Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::SiNo, Plataforma::IconoDialogo::Pregunta,
                               strTitulo) == Plataforma::RespuestaDialogo::Si)
            booRespuesta = true;
    } else {
        Informar(strTexto, strTitulo);
    }
}

// Cuts a text into lines of at most intAncho characters until col holds intLineas of them,
// counting any it already had, and gives what is left in strResto. With a width of 10, "hola
// buenos dias" becomes "hola ", "buenos " and "dias".
void TextoAColeccion(Coleccion& col, const QString& strTexto, int16_t intLineas, int16_t intAncho,
                     QString& strResto) {
    const QChar CR(13);
    QString strTrabajo = strTexto;
    // The added CR lets the last line end through the same branch as the others.
    if (!strTrabajo.endsWith(CR)) strTrabajo += CR;
    // A width below 1 would cut nothing and never end.
    const int32_t lngAncho = std::max<int32_t>(intAncho, 1);
    while (col.Count() < intLineas && !T::Trim(strTrabajo).isEmpty()) {
        const QString strCandidato = strTrabajo.left(lngAncho);
        QString strLinea;
        const qsizetype p = strCandidato.indexOf(CR);
        if (p >= 0) {
            strLinea = strCandidato.left(p);
            // Steps over the CR and the LF after it. At the CR added above this goes past the end,
            // where mid gives an empty text.
            strTrabajo = strTrabajo.mid(p + 2);
        } else {
            // No line end within the width: the cut falls after the last blank, which stays with
            // the line, so no word is split.
            const qsizetype i = strCandidato.lastIndexOf(u' ');
            if (i >= 0) {
                strLinea = strCandidato.left(i + 1);
                strTrabajo = strTrabajo.mid(i + 1);
            } else {
                // A word longer than the width is cut at the width. At least one character is
                // taken each time, so the loop moves on.
                strLinea = strCandidato;
                strTrabajo = strTrabajo.mid(strCandidato.size());
            }
        }
        col.booAgregar(Variante(strLinea));
    }
    // Line ends may still be in the rest, the added one among them, which is why the printing
    // tests it with booRestoVacio and not just for being empty.
    strResto = T::Trim(strTrabajo);
}

// False both when there is no such person and when the query failed; only the failure shows a box.
bool booExistePersona(clsEjecucion& p_Ejecucion, const QString& strNIF) {
    std::vector<QStringList> filas;
    if (!booConsultar(p_Ejecucion, QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF=?"),
                      {Variante(strNIF)}, filas, QStringLiteral("Existe persona")))
        return false;
    return !filas.empty();
}

void CompletarPersona(Coleccion& col) {
    // Only missing keys are added, with an empty text; values already present are not touched.
    for (const QString& strClave : lstCLAVES_PERSONA)
        if (!col.booExiste(strClave)) col.booAgregar(Variante(QString()), strClave);
}

// Also trims the caller's own text. The result keeps the digits 0 to 9 in their order, so "Mod.
// 100-A" gives "100" and a text without digits gives an empty one.
QString strObtenerModelo(QString& strTexto) {
    strTexto = T::Trim(strTexto);
    QString strModelo;
    for (QChar c : strTexto)
        if (c >= u'0' && c <= u'9') strModelo += c;
    return strModelo;
}

QString strDescripcionPeriodo(clsEjecucion& p_Ejecucion, const QString& strOrden, const QString& strIdioma) {
    // The leading number, 0 when there is none (or it does not fit).
    int32_t lngOrden = 0;
    if (!T::booValLong(T::Trim(strOrden), lngOrden)) lngOrden = 0;
    // A column name cannot be bound as a value, so it is chosen from these two fixed names; the
    // order number is bound.
    const QString strColumna =
        strLetraIdioma(strIdioma) == QLatin1String("E") ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
    std::vector<QStringList> filas;
    if (!booConsultar(p_Ejecucion,
                      QStringLiteral("SELECT ") + strColumna +
                          QStringLiteral(" FROM LISTA_PERIODOS WHERE ORDEN=?"),
                      {Variante(lngOrden)}, filas, QStringLiteral("Descripción periodo")))
        return QString();
    // An order that is not in the table gives an empty text without a box.
    return filas.empty() ? QString() : filas.front().value(0);
}

} // namespace DAZJ05::PRINCIPAL
