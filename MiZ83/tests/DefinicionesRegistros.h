/*
 * Loads the staged print definitions into real service objects and builds data lines and
 * declarations on top of them. ServiciosRegistros owns the services and wires them into one
 * clsPresentacion at a time. Linea starts from the engine's default record, fills it from
 * ValoresValidos and then applies the caller's changes; Campo reads a field back through the same
 * engine. A failed step does not stop the setup but adds a text to lstFallos, so a caller has to
 * look there before relying on the results. The constructor also sets the import marks and the
 * program folder through static calls and the destructor resets them, so two instances alive
 * together would disturb each other.
 */
#pragma once
// A print run's record classes on their real services: the definitions shipped in "_PRN" (the
// data-file and barcode formats, the objects, messages, parameters and provinces). Data lines are
// built by the record format engine from valid values, changed field by field.
// No test framework here: the benchmarks build their runs on it too (the module's own headers by
// path, since the main program has headers of the same names).
#include "ClsGestorErrores.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "../Principal.h"
#include "../clsDeclaracion.h"
#include "clsGestorMarImpMI.h"
#include "../../DLL/GestorModuloImpresion/clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsInterfazAlmac.h"
#include "../clsLstDescrip.h"
#include "../clsPresentacion.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <vector>

namespace ZJTestRegistros {

// A file that cannot be opened and an empty file both give an empty array; a caller that must tell
// them apart has to check for existence itself.
inline QByteArray bytLeer(const QString& strRuta) {
    QFile f(strRuta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Replaces the whole content and reports true when every byte was accepted. The file is closed as
// f leaves scope, so it can be read by its path as soon as this returns.
inline bool booEscribir(const QString& strRuta, const QByteArray& bytTexto) {
    QFile f(strRuta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytTexto) == bytTexto.size();
}

// ZJ_STAGE_DIR has to be a string literal, since it is joined to the rest of the path at compile
// time.
inline const QString kPrn = QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN");

using Campos = std::vector<std::pair<QString, QString>>;

// Valid values of every record type, by field name (amounts in hundredths).
inline const std::map<QString, Campos>& ValoresValidos() {
    // Built once, on the first call. The fields are a list and not a map, so Linea writes them in
    // the order given here. The totals of record 8 start at zero: a declaration holding one
    // default record 2 needs them changed to 100000 + 20000 = 120000 perceived and 15000 + 2000 =
    // 17000 withheld, with TOT_PER at 1.
    static const std::map<QString, Campos> m = {
        {"0",
         {{"MODELO_0", "Z83"},
          {"EJERCICIO_0", "2005"},
          {"NIF_PRE_0", "12345678Z"},
          {"NOMBRE_PRE", "GARCIA LOPEZ ANA"},
          {"SIGLAS", "CL"},
          {"VIA", "MAYOR"},
          {"NUMERO", "7"},
          {"MUNICIPIO", "VILLA DEL AÑO"},
          {"PROVINCIA_COD", "48"},
          {"CP", "48001"},
          {"IDIOMA", "C"}}},
        {"6",
         {{"EJERCICIO_6", "2005"},
          {"NIF_PRE_6", "12345678Z"},
          {"NOM_CONTACTO", "GARCIA LOPEZ ANA"},
          {"TEL_PRE_6", "944000000"},
          {"TEL_CONTACTO", "944000000"},
          {"COD_PRO_6", "48"},
          {"COD_MUN_6", "20"},
          {"FIRMA_LOC_6", "BILBAO"},
          {"FIRMA_DIA_6", "15"},
          {"FIRMA_MES_6", "ENERO"},
          {"FIRMA_ANO_6", "2006"},
          {"TOT_RETENEDORES", "2"},
          {"TOT_PERCEPTORES", "3"},
          {"REF_6", "PRES000000001"}}},
        {"1",
         {{"MODELO_1", "Z83"},
          {"EJERCICIO_1", "2005"},
          {"NIF_RET_1", "A48000004"},
          {"NOMBRE_RET_1", "TALLERES UNIDOS SA"},
          {"SIGLAS", "AV"},
          {"VIA", "LIBERTAD"},
          {"NUMERO", "12"},
          {"MUNICIPIO", "BILBAO"},
          {"MUNICIPIO_COD", "20"},
          {"CP", "48005"}}},
        {"8",
         {{"EJERCICIO_8", "2005"},
          {"NIF_RET_8", "A48000004"},
          {"NOMBRE_RET_8", "TALLERES UNIDOS SA"},
          {"PROVINCIA_COD", "48"},
          {"NOM_CONTACTO", "PEREZ RUIZ LUIS"},
          {"TEL_RET_8", "944111111"},
          {"TEL_CONTACTO", "944111111"},
          {"REF_8", "DECL000000001"},
          {"IMP_TOT_PER_IMPORTE", "0"},
          {"IMP_TOT_RET_ING_CUENTA", "0"},
          {"TOT_PER", "0"},
          {"FIRMA_LOC_8", "BILBAO"},
          {"FIRMA_DIA_8", "20"},
          {"FIRMA_MES_8", "ENERO"},
          {"FIRMA_ANO_8", "2006"}}},
        {"2",
         {{"MODELO_2", "Z83"},
          {"EJERCICIO_2", "2005"},
          {"NIF_RET_2", "A48000004"},
          {"NIF_PER_2", "11111111H"},
          {"NOM_PER_2", "GARCIA LOPEZ JUAN"},
          {"COD_PRO", "48"},
          {"CLAVE_PER", "A"},
          {"SUBCLAVE", "0"},
          {"DISCAPACIDAD", "0"},
          {"EJER_DEVEN", "0"},
          {"IMP_PERC_INT", "100000"},
          {"VAL_PER_ESP", "20000"},
          {"RET_PRACT", "15000"},
          {"ING_CUEN_EFECT", "2000"}}},
    };
    return m;
}

// The presentation is given the addresses of the members here, so this object must stay where it
// was built. pres is declared after the services and is therefore destroyed before them.
struct ServiciosRegistros {
    QTemporaryDir dir;
    ZJ05_VOZIDO::clsProcesadorFicheros procDatos, procPDF;
    ZJM05_GESMI::clsInterfazAlmac almac;
    ZJ05_GESOBJ::clsgestorObjetos gestor;
    ZJM05_GESMI::clsGestorMensajes msg;
    ZJM05_GESMI::clsGestorParametros par;
    ZJM05_GESMI::ClsGestorErrores err;
    ZJMZ8305::clsLstDescrip provincias;
    clsGestorMarImpMI marcas;
    std::unique_ptr<ZJMZ8305::clsPresentacion> pres;
    // What could not be loaded or built; empty when all went well.
    QStringList lstFallos;

    // Collects the failure and goes on, so one run can show several broken definitions at once and
    // no test framework is needed.
    void Exigir(bool booBien, const QString& strQue) {
        if (!booBien) lstFallos << strQue;
    }

    // The order matters: file names are set before the loads that read them, the parameter
    // definitions come before the parameter values, and the presentation comes last because it
    // takes its default values with the services already in place.
    ServiciosRegistros() {
        almac.strFicheroObjetos(kPrn + "/OBJ_OBJ.TXT");
        almac.strFicheroPropiedades(kPrn + "/OBJ_PRO.TXT");
        Exigir(gestor.booCargarGestorObjetos(almac), "OBJ_PRO");
        Exigir(procPDF.booFormatos_Cargar(kPrn + "/F_PDF.TXT"), "F_PDF");
        Exigir(procDatos.booFormatos_Cargar(kPrn + "/F_ENT.TXT"), "F_ENT");

        msg.strFicheroMensajes(kPrn + "/MENSAJES.TXT");
        Exigir(msg.booCargarTabla(), "MENSAJES");
        Exigir(par.booCargar_FicConfiguracion(kPrn + "/PAR_ENTRADA.TXT"), "PAR_ENTRADA");
        Parametros("S", "C");
        // The layout is set before the load: a line such as 48|Otra is split at the bar, with
        // field 1 as the key and field 2 as the description.
        provincias.strSeparador = "|";
        provincias.intNumeroCampos = 2;
        provincias.intPosicionClave = 1;
        provincias.intPosicionDescripcion = 2;
        Exigir(provincias.booCargar_FicDescripciones(kPrn + "/PROVINCIAS.TXT"), "PROVINCIAS");
        Exigir(err.booInicializar(kPrn + "/F_LOG.TXT"), "F_LOG");
        // What is registered is the address of a member, which is why the destructor puts a null
        // there before marcas goes away.
        ZJMZ8305::Principal::EstablecerMarcasImportacion(&marcas);
        // The rules read their lists from the module's folder.
        Plataforma::FijarCarpetaPrograma(QStringLiteral(ZJ_STAGE_DIR "/MODIMP"));
        NuevaPresentacion();
    }
    // The presentation is ended while the services it points to still exist; the static settings
    // are cleared after that.
    ~ServiciosRegistros() {
        if (pres) pres->Terminar();
        ZJMZ8305::Principal::EstablecerMarcasImportacion(nullptr);
        Plataforma::FijarCarpetaPrograma(QString());
    }

    // Ends the current presentation and puts a new one on the same services. Declarations made
    // earlier still point to the replaced one, so they must not be used after this call.
    void NuevaPresentacion() {
        if (pres) pres->Terminar();
        pres = std::make_unique<ZJMZ8305::clsPresentacion>();
        pres->clsProcesadorFicheros = &procDatos;
        pres->clsProcesadorPDF = &procPDF;
        pres->clsGestorObjetos = &gestor;
        pres->clsGestorMensajes = &msg;
        pres->clsGestorParametros = &par;
        pres->clsGestorErrores = &err;
        pres->clsProvincias = &provincias;
        pres->strSelloDigital = "QVS A1B2C3D4E";
        Exigir(pres->booAsignarValoresPorDefecto(), "valores por defecto");
    }

    // The run's parameters, with the marks file when one is given.
    void Parametros(const QString& strQvs, const QString& strTipoOrigen,
                    const QString& strMarcas = QString()) {
        // The same file is rewritten on each call, so the latest parameters replace the earlier
        // ones. It is then read twice, once for the parameters and once for the marks.
        const QString strIni = dir.filePath("PARAMETROS.INI");
        booEscribir(strIni,
                    Plataforma::bytAAnsi(
                        "[Parametros]\r\nQVS=" + strQvs + "\r\nFICHERODATOS=" + dir.filePath("DATOS.TXT") +
                        "\r\nFICHEROERRORES=" + dir.filePath("ERRORES.TXT") + "\r\nIDIOMA=C\r\nTIPO_ORIGEN=" +
                        strTipoOrigen + "\r\n[QVS]\r\nFicheroMarcasImportacion=" + strMarcas + "\r\n"));
        bool booAceptado = false;
        Exigir(par.booCargar_FicParametros(strIni, booAceptado, false), "parametros");
        Exigir(marcas.booCargarFicheroMarcas(strIni), "marcas");
    }

    // A line of the record type with the valid values, then the changes.
    QString Linea(const QString& strTipo, const Campos& cambios = {}) {
        QString strLinea = procDatos.strGenerarRegistroValDefecto(strTipo);
        Exigir(!strLinea.isEmpty(), "registro " + strTipo);
        // The valid values go first and the changes second, so a change wins: with MUNICIPIO_COD
        // changed to 59, the field gets 20 and then 59. A type that is not in the table makes at()
        // throw, and a value that the engine refuses is noted as field=value.
        for (const Campos* c : {&ValoresValidos().at(strTipo), &cambios})
            for (const auto& [campo, valor] : *c)
                Exigir(procDatos.booFTO_AsignarValor(strLinea, valor, campo, QString(), 0, strTipo),
                       campo + "=" + valor);
        return strLinea;
    }
    // The format that the engine hands back along with the value is dropped.
    QString Campo(const QString& strLinea, const QString& strCampo) const {
        QString strFormato;
        return procDatos.strFTO_ExtraerCampo(strLinea, strCampo, QString(), 0, strFormato);
    }

    // A new declaration of the run, as the reading makes it.
    std::shared_ptr<ZJMZ8305::clsDeclaracion> NuevaDeclaracion() {
        // Both links are set from get() and own nothing: the presentation has to outlive the
        // declaration. The number is asked for once the declaration is in the collection.
        auto dec = std::make_shared<ZJMZ8305::clsDeclaracion>();
        dec->objPresentacion = pres.get();
        dec->objGrupoPerceptor.objDeclaracion = dec.get();
        pres->colDeclaraciones.booAgregar(Plataforma::Variante(dec));
        dec->intNumeroDeclaracion = pres->intNumeroDeclaracionProceso();
        return dec;
    }
};

} // namespace ZJTestRegistros
