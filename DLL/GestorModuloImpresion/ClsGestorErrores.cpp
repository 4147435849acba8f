#include "ClsGestorErrores.h"

#include "ClsFormato.h"
#include "CodePage.h"
#include "B_GENERALES.h"
#include "Dialogos.h"
#include "FicheroEntero.h"
#include "Texto.h"
#include "clsProcesadorFicheros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace ZJM05_GESMI {

namespace {

const QString strFORMATO = QStringLiteral("ERROR");
const QString strCAMPO_DESCRIPCION = QStringLiteral("DESCRIPCION_ERROR");
const QString strTITULO_GRABAR = QStringLiteral("Grabar Error");

using ZJ05_VOZIDO::MostrarInformacion;

} // namespace

// The lines set aside: a temporary file whose name is gone once it is open, so that nothing of
// the user's is left behind whatever becomes of the run; the lines it could not take stay in
// memory after what it holds.
struct ClsGestorErrores::Apartado {
    QTemporaryFile fichero{QDir::temp().filePath(QStringLiteral("QVE_XXXXXX"))};
    bool booFichero = false; // it takes more lines
    qint64 lngBytes = 0;     // written whole to the file
    QByteArray bytMemoria;
    bool booDetenido = false;

    Apartado() {
        // Unbuffered: a write the disk refuses leaves nothing waiting in a buffer that would fail
        // every later seek and read of what the file does hold.
        booFichero = static_cast<QFile&>(fichero).open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        if (booFichero) QFile::remove(fichero.fileName());
    }
    void Guardar(const QByteArray& p_bytLineas) {
        if (p_bytLineas.isEmpty()) return;
        // Counted only once they are in the file: a full temporary folder keeps the lines in memory.
        if (booFichero && bytMemoria.isEmpty()) {
            if (fichero.seek(lngBytes) && Plataforma::booEscribirTodo(fichero, p_bytLineas)) {
                lngBytes += p_bytLineas.size();
                return;
            }
            booFichero = false;
        }
        bytMemoria += p_bytLineas;
    }
};

ClsGestorErrores::ClsGestorErrores() : m_Procesador(std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>()) {}

ClsGestorErrores::~ClsGestorErrores() = default;

bool ClsGestorErrores::booInicializar(const QString& p_strFichero) {
    m_booFormatoValido = false;
    if (!m_Procesador->booFormatos_Cargar(p_strFichero)) return false;
    // Without these fields every line would come out empty, and the main program would read an
    // empty errors file as a run without errors.
    const ZJ05_VOZIDO::ClsFormato* f = m_Procesador->pFormato(strFORMATO);
    const bool booValido = f != nullptr && f->colCampos().Count() == 9 &&
                           f->colCampos().strClave(7).compare(u"TIPO_ERROR"_s, Qt::CaseInsensitive) == 0 &&
                           f->colCampos().strClave(9).compare(strCAMPO_DESCRIPCION, Qt::CaseInsensitive) == 0;
    if (!booValido) {
        MostrarInformacion(u"Formato De Errores"_s,
                           u"El fichero '"_s + p_strFichero +
                               u"' no define el formato 'ERROR' de nueve campos, con 'TIPO_ERROR' "
                               u"en el séptimo y 'DESCRIPCION_ERROR' en el noveno."_s);
        return false;
    }
    m_booFormatoValido = true;
    return true;
}

bool ClsGestorErrores::booAbrir(QFile& p_fichero) {
    if (!m_booFormatoValido) {
        MostrarInformacion(strTITULO_GRABAR, u"No se ha cargado el formato del fichero de errores."_s);
        return false;
    }
    p_fichero.setFileName(strFicheroErrores);
    const bool booNuevo = !p_fichero.exists();
    // Unbuffered: what a write takes is in the file, and one that fails is cut back at once.
    if (T::Trim(strFicheroErrores).isEmpty() ||
        !p_fichero.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        MostrarInformacion(
            strTITULO_GRABAR,
            u"No se puede abrir el fichero de errores '"_s + strFicheroErrores + u"'"_s +
                (p_fichero.errorString().isEmpty() ? QString() : u": "_s + p_fichero.errorString()));
        return false;
    }
    // It names the user's withholders: for the user alone.
    if (booNuevo) p_fichero.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool ClsGestorErrores::booGrabarError(Coleccion& p_Errores) {
    QFile f;
    if (!booAbrir(f)) return false;
    const bool booCorrecto = booEscribirRegistro(f, p_Errores);
    f.close();
    return booCorrecto && f.error() == QFileDevice::NoError;
}

bool ClsGestorErrores::booApartarLista(Coleccion& p_Errores) {
    if (!m_apartado) m_apartado = std::make_unique<Apartado>();
    Apartado& a = *m_apartado;
    if (!a.booDetenido) {
        QByteArray bytLineas;
        const Destino fnMemoria = [](void* p, const QByteArray& l, ClsGestorErrores&) {
            *static_cast<QByteArray*>(p) += l;
            return true;
        };
        for (const Variante& v : std::as_const(p_Errores)) {
            const std::shared_ptr<Coleccion> registro = v.colValor();
            if (!registro) {
                MostrarInformacion(u"Escribir Fichero Errores"_s,
                                   u"Un elemento de la lista de errores no es un registro."_s);
                a.booDetenido = true;
                break;
            }
            if (!booEscribirRegistro(*registro, fnMemoria, &bytLineas)) {
                a.booDetenido = true;
                break;
            }
        }
        a.Guardar(bytLineas);
    }
    p_Errores.Vaciar();
    return !a.booDetenido;
}

bool ClsGestorErrores::booEscribirApartado(QFile& p_fichero) {
    Apartado& a = *m_apartado;
    constexpr qint64 lngTrozo = 1 << 20;
    bool booLeido = a.lngBytes == 0 || a.fichero.seek(0);
    // Written in whole lines, so that a write that fails leaves none cut in two.
    QByteArray bytResto;
    for (qint64 lngHecho = 0; booLeido && lngHecho < a.lngBytes;) {
        const QByteArray b = a.fichero.read(std::min(lngTrozo, a.lngBytes - lngHecho));
        booLeido = !b.isEmpty();
        lngHecho += b.size();
        bytResto += b;
        const qsizetype lngCRLF = bytResto.lastIndexOf("\r\n");
        const qsizetype lngFin = lngHecho >= a.lngBytes ? bytResto.size() : lngCRLF < 0 ? 0 : lngCRLF + 2;
        if (booLeido && lngFin > 0) {
            booLeido = booEscribirBytes(p_fichero, bytResto.left(lngFin));
            bytResto.remove(0, lngFin);
        }
    }
    if (booLeido && !bytResto.isEmpty()) booLeido = booEscribirBytes(p_fichero, bytResto);
    if (!booLeido) {
        // The box was shown when the errors file refused them; a temporary file that cannot be read
        // back loses lines as a full disk would.
        if (p_fichero.error() == QFileDevice::NoError)
            MostrarInformacion(strTITULO_GRABAR, u"No se pueden leer los errores apartados de la ejecución."_s);
        return false;
    }
    return a.bytMemoria.isEmpty() || booEscribirBytes(p_fichero, a.bytMemoria);
}

bool ClsGestorErrores::booGrabarListaErrores(Coleccion& p_Errores) {
    QFile f;
    if (!booAbrir(f)) return false;
    bool booCorrecto = true;
    if (m_apartado) {
        const bool booDetenido = m_apartado->booDetenido;
        booCorrecto = booEscribirApartado(f) && !booDetenido;
        m_apartado.reset();
        if (!booCorrecto) {
            f.close();
            return false;
        }
    }
    // Whole records in writes of about a megabyte; those before one that cannot be composed are written.
    constexpr qsizetype lngLOTE = qsizetype{1} << 20;
    const Destino fnMemoria = [](void* p, const QByteArray& l, ClsGestorErrores&) {
        *static_cast<QByteArray*>(p) += l;
        return true;
    };
    QByteArray bytLote;
    for (const Variante& v : p_Errores) {
        const std::shared_ptr<Coleccion> registro = v.colValor();
        if (!registro) {
            MostrarInformacion(u"Escribir Fichero Errores"_s,
                               u"Un elemento de la lista de errores no es un registro."_s);
            booCorrecto = false;
            break;
        }
        QByteArray bytRegistro;
        if (!booEscribirRegistro(*registro, fnMemoria, &bytRegistro)) {
            booCorrecto = false;
            break;
        }
        bytLote += bytRegistro;
        if (bytLote.size() >= lngLOTE) {
            if (!booEscribirBytes(f, bytLote)) {
                f.close();
                return false;
            }
            bytLote.clear();
        }
    }
    if (!bytLote.isEmpty() && !booEscribirBytes(f, bytLote)) booCorrecto = false;
    f.close();
    return booCorrecto && f.error() == QFileDevice::NoError;
}

bool ClsGestorErrores::booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef) {
    Coleccion col;
    booActualizarColeccionErrores(int32_t{0}, strCodigoErroresEjecucion, u"GRV"_s, p_strDescripcion, p_strRef, col);
    return booGrabarError(*col.Item(1).colValor());
}

bool ClsGestorErrores::booActualizarColeccionErrores(int32_t p_lngNumeroDeclaracion,
                                                     const QString& p_strCodigo, const QString& p_strTipo,
                                                     const QString& p_strDescripcion,
                                                     const QString& p_strReferencia,
                                                     Coleccion& p_colErrores) {
    return booAgregarRegistro(Variante(p_lngNumeroDeclaracion), p_strCodigo, p_strTipo, p_strDescripcion,
                              p_strReferencia, p_colErrores);
}

bool ClsGestorErrores::booActualizarColeccionErrores(int16_t p_intNumeroDeclaracion,
                                                     const QString& p_strCodigo, const QString& p_strTipo,
                                                     const QString& p_strDescripcion,
                                                     const QString& p_strReferencia,
                                                     Coleccion& p_colErrores) {
    return booAgregarRegistro(Variante(p_intNumeroDeclaracion), p_strCodigo, p_strTipo, p_strDescripcion,
                              p_strReferencia, p_colErrores);
}

bool ClsGestorErrores::booAgregarRegistro(const Variante& p_varNumero, const QString& p_strCodigo,
                                          const QString& p_strTipo, const QString& p_strDescripcion,
                                          const QString& p_strReferencia, Coleccion& p_colErrores) {
    auto registro = Coleccion::Nueva();
    registro->booAgregar(p_varNumero, u"CORRELATIVO"_s);
    registro->booAgregar(Variante(p_strCodigo), u"CODIGO"_s);
    registro->booAgregar(Variante(p_strTipo), u"TIPO"_s);
    registro->booAgregar(Variante(p_strDescripcion), u"DESCRIPCION"_s);
    registro->booAgregar(Variante(p_strReferencia), u"REFERENCIA"_s);
    if (!p_colErrores.booAgregar(Variante(registro))) {
        MostrarInformacion(u"Actualizar Coleccion de Errores"_s,
                           u"No se ha podido añadir el error a la colección."_s);
        return false;
    }
    return true;
}

QStringList ClsGestorErrores::lstTrozosDescripcion(const QString& p_strDescripcion, int32_t p_lngAncho) {
    QStringList trozos;
    const qsizetype w = std::max<int32_t>(p_lngAncho, 0);
    QString r = p_strDescripcion;
    while (!r.isEmpty()) {
        if (r.size() <= w) {
            trozos << r;
            break;
        }
        // The last blank among characters 2 to W+1: the piece ends before it, the rest starts with it.
        qsizetype idx = -1;
        for (qsizetype i = w; i >= 1; --i)
            if (r.at(i) == u' ') {
                idx = i;
                break;
            }
        if (idx > 0) {
            trozos << r.left(idx);
            r = r.mid(idx);
        } else {
            const qsizetype inicio = r.at(0) == u' ' ? 1 : 0;
            const qsizetype n = std::max<qsizetype>(w, 1);
            trozos << r.mid(inicio, n);
            r = r.mid(inicio + n);
        }
    }
    return trozos;
}

bool ClsGestorErrores::booEscribirRegistro(QFile& p_fichero, const Coleccion& p_Error) {
    // The record's lines go in one write: a full disk never leaves the first without the rest.
    QByteArray bytLineas;
    const Destino fnMemoria = [](void* p, const QByteArray& l, ClsGestorErrores&) {
        *static_cast<QByteArray*>(p) += l;
        return true;
    };
    return booEscribirRegistro(p_Error, fnMemoria, &bytLineas) && booEscribirBytes(p_fichero, bytLineas);
}

bool ClsGestorErrores::booEscribirRegistro(const Coleccion& p_Error, Destino p_fnDestino, void* p_pDestino) {
    const QString strTitulo = u"Escribir Fichero Errores"_s;
    for (const QString& strClave :
         {u"CORRELATIVO"_s, u"CODIGO"_s, u"TIPO"_s, u"DESCRIPCION"_s, u"REFERENCIA"_s}) {
        if (!p_Error.booExiste(strClave)) {
            MostrarInformacion(strTitulo, u"Al registro de error le falta el dato '"_s + strClave + u"'."_s);
            return false;
        }
    }
    int32_t lngCorrelativo = 0;
    QString strCodigo, strTipo, strDescripcion, strReferencia;
    if (!p_Error.Item(u"CORRELATIVO"_s).booCLng(lngCorrelativo) ||
        !p_Error.Item(u"CODIGO"_s).booCStr(strCodigo) || !p_Error.Item(u"TIPO"_s).booCStr(strTipo) ||
        !p_Error.Item(u"DESCRIPCION"_s).booCStr(strDescripcion) ||
        !p_Error.Item(u"REFERENCIA"_s).booCStr(strReferencia)) {
        MostrarInformacion(strTitulo, u"Un dato del registro de error no tiene el tipo esperado."_s);
        return false;
    }
    const int32_t lngAncho = m_Procesador->lngLongitudCampo(strFORMATO, QString(), strCAMPO_DESCRIPCION);
    for (const QString& strTrozo : lstTrozosDescripcion(strDescripcion, lngAncho)) {
        Coleccion col;
        col.booAgregar(Variante(lngCorrelativo));
        for (const QString& s :
             {QString(), strReferencia, QString(), strCodigo, QString(), strTipo, QString(), strTrozo})
            col.booAgregar(Variante(s));
        const QString strLinea = m_Procesador->strCOL_FTO(strFORMATO, col);
        // An empty line would read as no error at all.
        if (strLinea.isEmpty()) {
            MostrarInformacion(u"Escritura De Fichero Errores"_s,
                               u"No se ha podido componer una línea del fichero de errores '"_s +
                                   strFicheroErrores + u"'."_s);
            return false;
        }
        if (!p_fnDestino(p_pDestino, Plataforma::bytAAnsi(strLinea) + "\r\n", *this)) return false;
        strCodigo = u"000"_s;
        strTipo = u"-----"_s;
    }
    return true;
}

bool ClsGestorErrores::booEscribirBytes(QFile& p_fichero, const QByteArray& p_bytLineas) {
    const qint64 lngAntes = p_fichero.size();
    if (!Plataforma::booEscribirTodo(p_fichero, p_bytLineas)) {
        const QString strError = p_fichero.errorString();
        // What the disk took of them goes again: the file ends with a whole line, never in half of
        // one the main program would misread.
        p_fichero.resize(lngAntes);
        MostrarInformacion(u"Escritura De Fichero Errores"_s,
                           u"No se puede escribir en el fichero de errores '"_s + strFicheroErrores +
                               u"': "_s + strError);
        return false;
    }
    return true;
}

} // namespace ZJM05_GESMI
