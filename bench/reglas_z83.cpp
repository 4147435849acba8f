// The print module's re-validation of recipient records: every recipient rule over 100,000 data-file
// lines cut into MAO collections, beside cutting the same lines alone; and how many list files the
// rules read in the run (one per list).
#include "Banco.h"
#include "Carpetas.h"
#include "ClsGestorErrores.h"
#include "Dialogos.h"
// The print modules' message table (the main program has a class of the same name).
#include "../DLL/GestorModuloImpresion/clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsInterfazAlmac.h"
#include "clsLstDescrip.h"
#include "clsPresentacion.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Banco::Escribir;

// The shipped definitions as staged (in the ANSI code page).
const QString kPrn = QStringLiteral(ZJ_STAGE_DIR "/MODIMP/_PRN");

} // namespace

// Builds a private program folder, loads the definitions from it, makes the records in memory,
// then times the rules and the bare cut over those same records. Nothing is written once the clock
// runs, and a definition that does not load ends the run with 1 before any timing.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Banco::Filas(1);
    QTemporaryDir dir;
    const QString strPrn = dir.filePath("_PRN");
    QDir().mkpath(strPrn);
    // SUBCLAVE, DISCAPACIDAD and MESES are not loaded by name below, unlike the objects, messages,
    // formats and provinces.
    for (const char* sz : {"SUBCLAVE.TXT", "DISCAPACIDAD.TXT", "MESES.TXT", "MENSAJES.TXT", "F_ENT.TXT",
                           "OBJ_OBJ.TXT", "OBJ_PRO.TXT", "PROVINCIAS.TXT"})
        QFile::copy(kPrn + "/" + sz, strPrn + "/" + sz);
    Plataforma::FijarCarpetaPrograma(dir.path());

    // These live until main returns, because each presentation made in Validar holds only pointers
    // to several of them.
    ZJM05_GESMI::clsInterfazAlmac almac;
    ZJ05_GESOBJ::clsgestorObjetos gestor;
    ZJM05_GESMI::clsGestorMensajes msg;
    ZJM05_GESMI::clsGestorParametros par;
    ZJM05_GESMI::ClsGestorErrores err;
    ZJ05_VOZIDO::clsProcesadorFicheros formatos;
    ZJMZ8305::clsLstDescrip provincias;
    almac.strFicheroObjetos(strPrn + "/OBJ_OBJ.TXT");
    almac.strFicheroPropiedades(strPrn + "/OBJ_PRO.TXT");
    msg.strFicheroMensajes(strPrn + "/MENSAJES.TXT");
    Escribir(dir.filePath("PAR.TXT"), "N|TXT|Parametros|IDIOMA|IDIOMA|1||C|TXT\r\n");
    Escribir(dir.filePath("P.INI"), "[Parametros]\r\nIDIOMA=C\r\n");
    bool booAceptado = false;
    // The layout has to be set before the load below: a province line is split at "|" into two
    // fields, the first being the key and the second the description.
    provincias.strSeparador = "|";
    provincias.intNumeroCampos = 2;
    provincias.intPosicionClave = 1;
    provincias.intPosicionDescripcion = 2;
    // The chain stops at the first load that fails. The parameters' configuration comes before the
    // file with their values.
    if (!gestor.booCargarGestorObjetos(almac) || !msg.booCargarTabla() ||
        !par.booCargar_FicConfiguracion(dir.filePath("PAR.TXT")) ||
        !par.booCargar_FicParametros(dir.filePath("P.INI"), booAceptado, false) ||
        !formatos.booFormatos_Cargar(strPrn + "/F_ENT.TXT") ||
        !provincias.booCargar_FicDescripciones(strPrn + "/PROVINCIAS.TXT")) {
        std::fprintf(stderr, "No se han podido cargar las definiciones\n");
        return 1;
    }

    // 100,000 recipients that pass, under the keys and subkeys of a real summary.
    const char* const claves[][2] = {{"A", "0"}, {"B", "2"}, {"G", "1"}, {"L", "12"}, {"M", "0"}};
    std::vector<QString> lineas;
    lineas.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        // Starts from the format's default record, so a field not set below keeps its default.
        QString s = formatos.strGenerarRegistroValDefecto("2");
        const auto Poner = [&](const char* szCampo, const QString& strValor) {
            formatos.booFTO_AsignarValor(s, strValor, QLatin1String(szCampo), QString(), 0, "2");
        };
        // The five pairs take turns, 20,000 records each: i = 3 gets key L with subkey 12, and i =
        // 5 starts again at A.
        const auto& clave = claves[i % 5];
        Poner("MODELO_2", "Z83");
        Poner("EJERCICIO_2", "2005");
        Poner("NIF_RET_2", "A12345674");
        Poner("NIF_PER_2", i % 2 ? "12345678Z" : "X1234567L");
        Poner("NOM_PER_2", "GARCIA LOPEZ, JUAN");
        Poner("COD_PRO", "48");
        Poner("CLAVE_PER", clave[0]);
        Poner("SUBCLAVE", clave[1]);
        // Only multiples of 7 carry an accrual year, 14,286 of the 100,000 records; the others
        // carry 0.
        Poner("EJER_DEVEN", i % 7 ? "0" : "2005");
        Poner("IMP_PERC_INT", QString::number(100000 + i));
        // Key L goes without withholding; the other four keys carry 15000.
        Poner("RET_PRACT", clave[0][0] == 'L' ? "0" : "15000");
        lineas.push_back(s);
    }

    // The same cut, into a new collection per record, that Validar makes before its rules, so the
    // gap between the two times is the cost of the rules.
    const auto Cortar = [&] {
        for (const QString& s : lineas) {
            Plataforma::Coleccion mao;
            QString strFormato;
            formatos.booFTO_MAO(s, mao, strFormato);
        }
    };
    // Each run of Validar overwrites both figures, so what is reported and tested at the end
    // belongs to its last run.
    int32_t lngLecturas = 0;
    int32_t lngFallos = 0;
    const auto Validar = [&] {
        ZJMZ8305::clsPresentacion pres;
        pres.clsGestorObjetos = &gestor;
        pres.clsGestorMensajes = &msg;
        pres.clsGestorParametros = &par;
        pres.clsGestorErrores = &err;
        pres.clsProvincias = &provincias;
        auto& v = pres.objValidaciones;
        lngFallos = 0;
        for (const QString& s : lineas) {
            // New for each record, so neither fields nor errors carry over to the next one.
            Plataforma::Coleccion mao, errores;
            QString strFormato;
            formatos.booFTO_MAO(s, mao, strFormato);
            bool booBien = v.booValidarTopesImportes("PERCEPTOR", mao, "2", errores);
            // With &= the call is made even when booBien is already false, so every record goes
            // through all ten rules; && would skip the rest after a failure and shorten the time.
            booBien &=
                v.booValidarDatosObligatorios(*mao.Item("PERCEPTOR").colValor(), errores, "PERCEPTOR", "2");
            booBien &= v.booValidar_CodigoProvincia(mao, errores, "PERCEPTOR", "2");
            booBien &= v.booValidarModeloEjercicio(2005, mao, errores, "PERCEPTOR", "2");
            booBien &= v.booValidarDatosPerceptor(mao, errores, "2");
            booBien &= v.booValidarSubclaves(mao, errores);
            booBien &= v.booValidarDiscapacidad(mao, errores);
            booBien &= v.booValidarClavePercepcion(mao, errores);
            booBien &= v.booValidarEjDevengo(mao, errores);
            booBien &= v.booValidar_Importes(mao, errores);
            // Counts records, not errors: one that breaks three rules adds 1.
            if (!booBien) ++lngFallos;
        }
        // Read while pres is still alive, since v refers to its member.
        lngLecturas = v.lngLecturasListas();
    };
    const double dblReglas = Banco::dblMejorDe(3, Validar);
    const double dblCortar = Banco::dblMejorDe(3, Cortar);
    const std::string strTamano =
        "100000 perceptores, " + std::to_string(static_cast<long>(100000 / dblReglas)) + " reg/s, " +
        std::to_string(lngLecturas) + " lecturas de listas, " + std::to_string(lngFallos) + " con errores";
    Banco::Fila("reglas_z83_perceptores", strTamano, dblReglas, dblCortar, 5.0);
    Plataforma::FijarCarpetaPrograma(QString());
    // Success needs both: no record refused, and exactly two list reads in the last run, so fewer
    // reads fail as well as more.
    return lngFallos == 0 && lngLecturas == 2 ? 0 : 1;
}
