// The files of a run: the data file's lines, the parameter and marks files, the start of the
// print module, its errors file, the stamp of the submitted withholders, and the run files kept
// in the program folder.
#include "ClsPresentacion.h"

#include "BFG_FIC.h"
#include "BFG_IMP.h"
#include "BFG_FINI.h"
#include "B_Utilidades_Comun.h"
#include "Carpetas.h"
#include "ClsElementoFormato.h"
#include "ClsFormato.h"
#include "CodePage.h"
#include "FicheroEntero.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsGesPresentacion.h"
#include "clsGestorMarImpPA.h"
#include "clsProcesadorFicheros.h"

#include <QDir>
#include <cerrno>
#include <QFile>

namespace PAZ83 {

using ApoyoRegistro::Informar;
using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

const QString strSECCION = QStringLiteral("Parametros");
constexpr QFileDevice::Permissions permSoloUsuario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString strNativa(const QString& s) {
    return QDir::toNativeSeparators(Plataforma::strRutaNativa(s));
}

// The program folder's path of a file given with "\" separators.
QString strEnCarpetaPrograma(const char* szRelativa) {
    return Plataforma::strRutaPrograma(
        BFG_FIC::strComponerRuta(strCarpetaPrograma(), QString::fromLatin1(szRelativa)));
}

} // namespace

bool ClsPresentacion::booLineasABytes(Coleccion& p_colRegistros, QByteArray& p_bytDestino) {
    while (p_colRegistros.Count() > 0) {
        bool booExacto = true;
        const QString strLinea = p_colRegistros.Item(1).strCStr();
        const QByteArray byt = Plataforma::bytAAnsi(strLinea, &booExacto);
        // One byte a character, or the record's fields would move.
        if (!booExacto || byt.size() != strLinea.size()) {
            Informar(strMensaje(QStringLiteral("PRESENTAR"), 8) + u'\n' + strLinea.trimmed(),
                     QStringLiteral("Guardar Registros"));
            return false;
        }
        p_bytDestino += byt;
        p_bytDestino += "\r\n";
        p_colRegistros.booQuitar(1);
    }
    return true;
}

bool ClsPresentacion::booGuardarBytes(const QByteArray& p_bytLineas, const QString& p_strFichero,
                                      bool p_booRebobinar) {
    QFile fichero(Plataforma::strRutaNativa(p_strFichero));
    // Read and write, never truncated: appending, or (rewinding) replacing the first bytes only.
    // Unbuffered: every byte handed on is in the file, or the write says why it is not.
    if (!fichero.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        Informar(fichero.errorString() + QStringLiteral(" '") + strNativa(p_strFichero) + u'\'',
                 QStringLiteral("Guardar Registros"));
        return false;
    }
    const qint64 lngTamaño = fichero.size();
    const qint64 lngDesde = p_booRebobinar ? 0 : lngTamaño;
    // Straight to the descriptor, so that the reason is the system's own (a full disk as such).
    errno = 0;
    bool booBien = fichero.seek(lngDesde) && fichero.handle() >= 0 &&
                   Plataforma::booEscribirTodo(fichero.handle(), p_bytLineas);
    int intErrno = booBien ? 0 : errno;
    if (booBien && fichero.size() < lngDesde + p_bytLineas.size()) {
        booBien = false;
        intErrno = ENOSPC;
    }
    if (!booBien) {
        const QString strCausa = intErrno ? Plataforma::strCausaEscritura(intErrno) : fichero.errorString();
        // Lines appended in part are taken back: the file keeps whole records only.
        if (fichero.size() > lngTamaño) fichero.resize(lngTamaño);
        Informar(u'\'' + strNativa(p_strFichero) + QStringLiteral("': ") + strCausa,
                 QStringLiteral("Guardar Registros"));
        return false;
    }
    // A late write error that only the close reports (a network folder) is a failed write too.
    fichero.close();
    if (fichero.error() != QFileDevice::NoError) {
        const QString strCausa = fichero.errorString();
        QFile::resize(Plataforma::strRutaNativa(p_strFichero), lngTamaño);
        Informar(u'\'' + strNativa(p_strFichero) + QStringLiteral("': ") + strCausa,
                 QStringLiteral("Guardar Registros"));
        return false;
    }
    return true;
}

bool ClsPresentacion::booGuardarRegistros(Coleccion& p_colRegistros, const QString& p_strFichero,
                                          bool p_booRebobinar) {
    QByteArray byt;
    Coleccion copia = p_colRegistros;
    if (!booLineasABytes(copia, byt) || !booGuardarBytes(byt, p_strFichero, p_booRebobinar)) return false;
    p_colRegistros.Vaciar();
    return true;
}

bool ClsPresentacion::booEscribirParametros(Ejecucion& e) {
    const bool booInternet = e.strDestino != u"P";
    struct Clave {
        const char* szClave;
        QString strValor;
    };
    std::vector<Clave> claves = {
        {"FICHERODATOS", strNativa(e.strFicheroDatos())},
        {"FICHEROERRORES", strNativa(e.strFicheroErrores())},
    };
    // Printing passes no Internet file: the key is left out, so a reader finds it empty.
    if (booInternet) claves.push_back({"FICHEROINTERNET", e.strFicheroInternet});
    claves.push_back({"COPIASINTERESADO", QString::number(e.intCopiasInteresado)});
    claves.push_back({"COPIASADMINISTRACION", QString::number(e.intCopiasAdministracion)});
    claves.push_back({"IMPRESORA", e.strImpresora});
    claves.push_back({"QVS", QStringLiteral("S")});
    claves.push_back({"IDIOMA", strIdioma == u"E" ? QStringLiteral("E") : QStringLiteral("C")});
    // A typed line break would end the value there and begin a key of its own.
    for (const Clave& c : claves) {
        if (c.strValor.contains(u'\r') || c.strValor.contains(u'\n')) {
            Informar(strMensaje(QStringLiteral("PRESENTAR"), 2), gstrTITULO);
            return false;
        }
    }
    for (const Clave& c : claves)
        if (!B_Utilidades_Comun::EscribirINIFichero(e.strFicheroParametros(), strSECCION,
                                                    QString::fromLatin1(c.szClave), c.strValor))
            return false;
    return !e.booMarcaOrigen || BFG_FINI::GrabarMarcaOrigenPrograma(e.strFicheroParametros());
}

bool ClsPresentacion::booHayErrorGrave(const QString& p_strFicheroErrores, const QString& p_strDefinicion,
                                       bool& p_booLeido, std::vector<EntradaGrave>* p_pGraves) {
    const QString strTitulo = QStringLiteral(" Hay Error Grave");
    p_booLeido = false;
    ZJ05_VOZIDO::clsProcesadorFicheros procesador;
    if (!procesador.booFormatos_Cargar(p_strDefinicion)) return false;
    // Without the field no line could ever say it is serious.
    bool booConCampo = false;
    for (const Variante& v : procesador.colFormatos())
        if (const auto* f = ZJ05_VOZIDO::pObjetoComo<ZJ05_VOZIDO::ClsFormato>(v))
            booConCampo = booConCampo || f->pCampo(QStringLiteral("TIPO_ERROR")) != nullptr;
    if (!booConCampo) {
        Informar(strMensaje(QStringLiteral("PRESENTAR"), 10) + u'\n' + strNativa(p_strDefinicion), strTitulo);
        return false;
    }

    QFile fichero(Plataforma::strRutaNativa(p_strFicheroErrores));
    auto NoLeido = [&] {
        Informar(strMensaje(QStringLiteral("PRESENTAR"), 7) + u'\n' + strNativa(p_strFicheroErrores) +
                     QStringLiteral(": ") + fichero.errorString(),
                 strTitulo);
        return false;
    };
    if (!fichero.open(QIODevice::ReadOnly)) return NoLeido();
    bool booGrave = false;
    if (p_pGraves) p_pGraves->clear();
    while ((!booGrave || p_pGraves) && !fichero.atEnd()) {
        const QByteArray byt = fichero.readLine();
        if (byt.isEmpty() && fichero.error() != QFileDevice::NoError) return NoLeido();
        QString strLinea = Plataforma::strDesdeAnsi(byt);
        while (strLinea.endsWith(u'\n') || strLinea.endsWith(u'\r'))
            strLinea.chop(1);
        if (T::Trim(strLinea).isEmpty()) continue;
        auto Campo = [&](const char* szCampo) {
            return T::Trim(
                procesador.strFTO_ExtraerCampo(strLinea, QString::fromLatin1(szCampo), QString(), 0));
        };
        if (Campo("TIPO_ERROR") != u"GRV") continue;
        booGrave = true;
        if (p_pGraves) p_pGraves->push_back({Campo("CODIGO"), Campo("REFERENCIA")});
    }
    if (fichero.error() != QFileDevice::NoError) return NoLeido();
    p_booLeido = true;
    return booGrave;
}

bool ClsPresentacion::booActualizarTabla(const Coleccion& p_Fila, const QString& p_strDestino,
                                         const QDateTime& p_Momento) {
    const QString strNif = p_Fila.Item(QStringLiteral("NIF")).strCStr();
    int32_t lngEjercicio = 0;
    const QString strEjercicio = T::Trim(p_Fila.Item(QStringLiteral("EJERCICIO")).strCStr());
    if (!T::booIsNumeric(strEjercicio) || !T::booValLong(strEjercicio, lngEjercicio)) return false;
    SentenciasRegistro::Ejecucion ejecucion;
    // Every value bound: a NIF holding a quote stamps its own row and no other.
    return SentenciasRegistro::booEjecutarSQL(
               QStringLiteral("UPDATE RETENEDOR SET FECHA=?, HORA=?, DESTINO=? WHERE NIF=? AND EJERCICIO=?"),
               {Variante(T::FormatoFecha(p_Momento.date(), u"dd/mm/yyyy")),
                Variante(T::FormatoHora(p_Momento.time(), u"HH:MM:SS")), Variante(p_strDestino),
                Variante(strNif), Variante(lngEjercicio)},
               false, false, ejecucion) &&
           ejecucion.lngFilas > 0;
}

bool ClsPresentacion::booSellarSeleccion(Ejecucion& e) {
    const QDateTime momento = Reloj ? Reloj() : QDateTime::currentDateTime();
    bool booBien = false;
    {
        // All the rows or none: a run is stamped whole.
        TransaccionRegistro transaccion(QStringLiteral("Actualizar Tabla"));
        if (transaccion.booActiva()) {
            booBien = true;
            for (const Variante& v : *e.colDatos) {
                const auto fila = v.colValor();
                if (!fila || !booActualizarTabla(*fila, e.strDestino, momento)) {
                    booBien = false;
                    break;
                }
            }
            booBien = booBien && transaccion.booConfirmar();
        }
    }
    if (!booBien) Informar(strMensaje(QStringLiteral("PRESENTAR"), 5), gstrTITULO);
    return booBien;
}

bool ClsPresentacion::booEjecutarModulo(Ejecucion& e, const char* p_szPrograma, const char* p_szDefinicion) {
    // The program quoted, the parameter file the one argument: no shell ever reads the line.
    const QString strComando = u'"' + strEnCarpetaPrograma(p_szPrograma) + QStringLiteral("\" ") +
                               Plataforma::strRutaNativa(e.strFicheroParametros());
    int32_t lngCodigoSalida = -1;
    // Why the module ended badly, kept back: its errors file says it better when it can.
    QString strMotivo;
    const bool booTerminado = e.gp->booLlamarModuloImpresion(strComando, lngCodigoSalida, strMotivo);
    // Not started: nothing was written that could be read (told by the launcher).
    if (!booTerminado && strMotivo.isEmpty()) return false;
    // A module that did not end by itself (a crash, a kill) and explains nothing: the launcher's words.
    auto MotivoTecnico = [&] {
        if (lngCodigoSalida < 0 && !strMotivo.isEmpty())
            Informar(strMotivo, QStringLiteral("booLanzarProceso"));
    };

    // D3. The errors file, also after a failed end: a serious entry tells why.
    bool booLeido = false;
    std::vector<EntradaGrave> graves;
    const bool booGrave = booHayErrorGrave(e.strFicheroErrores(), strEnCarpetaPrograma(p_szDefinicion),
                                           booLeido, e.booAvisarDemasiadoGrande ? &graves : nullptr);
    if (!booLeido) {
        MotivoTecnico();
        Informar(strMensaje(QStringLiteral("PRESENTAR"), e.lngMensajeSinResultado), gstrTITULO);
        return false;
    }
    if (booGrave) {
        AvisarDemasiadoGrandes(e, graves);
        e.gp->booMostrarFichero(e.strFicheroErrores());
        return false;
    }
    if (!booTerminado) {
        MotivoTecnico();
        QString strTexto = strMensaje(QStringLiteral("PRESENTAR"), e.lngMensajeSinCausa);
        if (lngCodigoSalida >= 0) strTexto += QStringLiteral(" (") + QString::number(lngCodigoSalida) + u')';
        Informar(strTexto, gstrTITULO);
        return false;
    }
    return true;
}

void ClsPresentacion::EntregarAlModulo(Ejecucion& e, bool& p_booRefresh) {
    // D2. The parameter file (all of it, or no module), the marks file, the module.
    if (!booEscribirParametros(e)) {
        e.booFallo = true;
        return;
    }
    // A failed marks file is told by the writer and leaves its key out; the module still runs.
    if (ZJ05_GESBAS::BaseDatos* dtb = SentenciasRegistro::Dtb())
        ZJ05_GESIMPORTACION::clsGestorMarImpPA().booGenerarFicheroMarcas(*dtb, e.strFicheroMarcas(),
                                                                         e.strFicheroParametros());
    // The forms, labels and sheets the module prints on the "PDF" printer: where they went, once
    // the module has ended well.
    BFG_IMP::AvisoPDF aviso(QString(), false, strIdioma);
    if (!booEjecutarModulo(e, "\\MODIMP\\ZJMZ8305.EXE", "\\MODIMP\\_PRN\\F_LOG.TXT")) {
        e.booFallo = true;
        return;
    }
    p_booRefresh = true;
    if (!booSellarSeleccion(e)) e.booFallo = true;
    aviso.Avisar(true);
}

bool ClsPresentacion::MoverFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    QFile origen(Plataforma::strRutaNativa(p_strOrigen));
    if (!origen.open(QIODevice::ReadOnly)) return false;
    // Whole or not at all; personal data: for the user alone, whoever made the file the copy replaces.
    Plataforma::FicheroEntero destino(Plataforma::strRutaNativa(p_strDestino));
    if (!destino.booAbrir(permSoloUsuario)) return false;
    while (!origen.atEnd()) {
        const QByteArray byt = origen.read(1 << 20);
        if ((byt.isEmpty() && origen.error() != QFileDevice::NoError) || !destino.booEscribir(byt))
            return false;
    }
    if (origen.error() != QFileDevice::NoError || destino.lngEscritos() != origen.size() ||
        !destino.booTerminar())
        return false;
    origen.close();
    // Only a good copy lets its source go; one that cannot be deleted stays in the temporary folder.
    QFile::remove(Plataforma::strRutaNativa(p_strOrigen));
    return true;
}

void ClsPresentacion::GuardarFicheros(Ejecucion& e) {
    if (e.ficheros.size() < 3) return;
    // Moved in this order, each under its fixed name (the marks file when the run has one).
    const std::pair<int, const char*> ficheros[] = {
        {0, "QVSDAT.TXT"}, {2, "QVSERR.TXT"}, {1, "QVSPAR.TXT"}, {3, "QVSMAR.TXT"}};
    QStringList fallidos;
    for (const auto& [intFichero, szNombre] : ficheros) {
        if (intFichero >= e.ficheros.size()) continue;
        const QString& strFichero = e.ficheros.at(intFichero);
        const QString strNombre = QString::fromLatin1(szNombre);
        if (!MoverFichero(strFichero, BFG_FIC::strComponerRuta(strCarpetaPrograma(), strNombre)))
            fallidos << strNombre + QStringLiteral(" (") + strNativa(strFichero) + u')';
    }
    if (!fallidos.isEmpty())
        Informar(strMensaje(QStringLiteral("PRESENTAR"), 6) + u'\n' + fallidos.join(u'\n'), gstrTITULO);
}

} // namespace PAZ83
