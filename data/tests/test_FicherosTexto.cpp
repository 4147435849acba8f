// The staged text files: CP1252 with CR LF made from their UTF-8 sources, the INI defaults the
// start-up reads, the print module's lists agreeing with the definitions database, and the
// installed program folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUuid>

#include "TestSupport.h"

namespace {

const QString kStage = QStringLiteral(ZJ_STAGE_DIR);
const QString kFuentes = QStringLiteral(ZJ_DATA_SOURCE_DIR);

bool booEsTextoAnsi(const QString& strRelativa) {
    const QString strSufijo = QFileInfo(strRelativa).suffix().toUpper();
    return strSufijo == "TXT" || strSufijo == "INI";
}

// Files of a source folder, relative to the data folder.
QStringList FicherosDe(const QString& strCarpeta) {
    QStringList ficheros;
    QDirIterator it(kFuentes + "/" + strCarpeta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        ficheros << QDir(kFuentes).relativeFilePath(it.next());
    ficheros.sort();
    return ficheros;
}

QString DecodificarCP1252(const QByteArray& bytes, bool& booError) {
    QStringDecoder dec("windows-1252");
    const QString str = dec.decode(bytes);
    booError = dec.hasError();
    return str;
}

// Values of an INI text as section/key -> value (sections and keys upper-cased).
QMap<QString, QString> LeerIni(const QString& strTexto) {
    QMap<QString, QString> valores;
    QString strSeccion;
    for (const QString& strLinea : strTexto.split(QStringLiteral("\r\n"))) {
        const QString l = strLinea.trimmed();
        if (l.startsWith('[') && l.endsWith(']')) {
            strSeccion = l.mid(1, l.size() - 2).trimmed().toUpper();
        } else if (l.contains('=')) {
            const int i = l.indexOf('=');
            valores[strSeccion + "/" + l.left(i).trimmed().toUpper()] = l.mid(i + 1).trimmed();
        }
    }
    return valores;
}

// Lines code|description of a staged list file, keyed by code.
QMap<QString, QString> LeerListaPrn(const QString& strFichero) {
    bool booError = false;
    const QString str = DecodificarCP1252(ZJTest::LeerBytes(kStage + "/MODIMP/_PRN/" + strFichero), booError);
    QMap<QString, QString> lista;
    for (const QString& strLinea : str.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const auto partes = strLinea.split('|');
        EXPECT_FALSE(lista.contains(partes.at(0).trimmed().toUpper())) << strLinea.toStdString();
        lista[partes.at(0).trimmed().toUpper()] = partes.value(1).trimmed();
    }
    return lista;
}

QList<QStringList> FilasDefiniciones(const QString& strSQL) {
    QList<QStringList> filas;
    const QString strNombre = QUuid::createUuid().toString();
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strNombre);
        db.setDatabaseName(QStringLiteral("file:%1/PAZ83R05.MDB?mode=ro").arg(kStage));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(strSQL));
        while (q.next())
            filas << QStringList{q.value(0).toString(), q.value(1).toString()};
    }
    QSqlDatabase::removeDatabase(strNombre);
    return filas;
}

} // namespace

TEST(FicherosTexto, DefinicionesEnCP1252ConCRLFIgualesASuFuente) {
    QStringList ficheros = FicherosDe("MODIMP/_PRN") + FicherosDe("MK4R/_PRN");
    ficheros << "PAZ83_2005.INI"
             << "Instal.ini";
    ASSERT_GE(ficheros.size(), 4);
    bool booAlgunoNoAscii = false;
    for (const QString& strRel : ficheros) {
        SCOPED_TRACE(strRel.toStdString());
        const QByteArray fuente = ZJTest::LeerBytes(kFuentes + "/" + strRel);
        const QByteArray staged = ZJTest::LeerBytes(kStage + "/" + strRel);
        ASSERT_FALSE(staged.isEmpty()) << "not staged";
        if (!booEsTextoAnsi(strRel)) {
            EXPECT_EQ(staged, fuente);
            continue;
        }
        // Every line ends in CR LF, the last one too; no CR or LF stands alone.
        EXPECT_TRUE(staged.endsWith("\r\n"));
        EXPECT_EQ(staged.count("\r"), staged.count("\n"));
        EXPECT_EQ(staged.count("\r\n"), staged.count("\n"));
        bool booError = false;
        const QString strStaged = DecodificarCP1252(staged, booError);
        EXPECT_FALSE(booError);
        QString strFuente = QString::fromUtf8(fuente);
        strFuente.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (!strFuente.endsWith('\n')) strFuente += '\n';
        strFuente.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        EXPECT_EQ(strStaged, strFuente);
        if (staged != strFuente.toUtf8()) booAlgunoNoAscii = true;
    }
    // At least one file carries characters beyond ASCII, so the code page is really exercised.
    EXPECT_TRUE(booAlgunoNoAscii);
    EXPECT_TRUE(ZJTest::LeerBytes(kStage + "/MODIMP/_PRN/PROVINCIAS.TXT")
                    .contains("15|A CORU\xD1"
                              "A\r\n"));
}

TEST(FicherosTexto, IniConLosValoresPorDefectoDelArranque) {
    bool booError = false;
    const auto ini = LeerIni(DecodificarCP1252(ZJTest::LeerBytes(kStage + "/PAZ83_2005.INI"), booError));
    EXPECT_EQ(ini.value("OPCIONES/IDIOMA"), "C");
    EXPECT_EQ(ini.value("INSTALACION/PRIMERAVEZ"), "S");
    EXPECT_EQ(ini.value("CONFIGURACION/ARCHIVOSINSTALACION"), "0");
    const auto instal = LeerIni(DecodificarCP1252(ZJTest::LeerBytes(kStage + "/Instal.ini"), booError));
    EXPECT_EQ(instal.value("OPCIONES/TIPO_ORIGEN"), "I");
}

TEST(FicherosTexto, ListasDelModuloDeImpresionCoincidenConLasDeLaBase) {
    // Provinces: "00" codes of the print module, numeric codes of the main program.
    const auto provincias = LeerListaPrn("PROVINCIAS.TXT");
    const auto filasProv = FilasDefiniciones("SELECT CODIGO, TXT_CAS FROM LISTA_PROVINCIAS ORDER BY CODIGO");
    ASSERT_EQ(provincias.size(), filasProv.size());
    for (const auto& f : filasProv) {
        const QString strClave = QStringLiteral("%1").arg(f[0].toInt(), 2, 10, QLatin1Char('0'));
        EXPECT_EQ(provincias.value(strClave), f[1]) << strClave.toStdString();
    }
    // Months: the descriptions name the month amounts on both sides.
    const auto meses = LeerListaPrn("MESES.TXT");
    const auto filasMeses = FilasDefiniciones("SELECT CODIGO, TXT_CAS FROM LISTA_MESES ORDER BY CODIGO");
    ASSERT_EQ(meses.size(), 12);
    for (const auto& f : filasMeses)
        EXPECT_EQ(meses.value(f[0]), f[1].toUpper());

    // Every key the main program accepts has "no disability" in the print module, and every
    // key without subkeys its line with subkey 00 (both rules look up key + code).
    const auto discapacidad = LeerListaPrn("DISCAPACIDAD.TXT");
    const auto subclaves = LeerListaPrn("SUBCLAVE.TXT");
    const QString strConSubclaves = "BFGHIL";
    for (const auto& f : FilasDefiniciones("SELECT CODIGO, TXT_CAS FROM LISTA_CLAVEPERCEPCION")) {
        SCOPED_TRACE(f[0].toStdString());
        EXPECT_FALSE(discapacidad.value(f[0] + "0").isEmpty());
        if (!strConSubclaves.contains(f[0])) {
            EXPECT_FALSE(subclaves.value(f[0] + "00").isEmpty());
        }
    }
    for (const auto& f : FilasDefiniciones("SELECT CODIGO, TXT_CAS FROM LISTA_DISCAPACIDAD"))
        EXPECT_FALSE(discapacidad.value("A" + f[0]).isEmpty()) << f[0].toStdString();
}

TEST(FicherosTexto, ParametrosDeLosModulosConNueveCampos) {
    // The parameter manager splits each line into nine fields and refuses "QVS" as a name.
    struct Caso {
        const char* fichero;
        QStringList nombres;
    };
    const std::vector<Caso> casos = {
        {"MODIMP/_PRN/PAR_ENTRADA.TXT",
         {"F_DATOS", "F_ERRORES", "F_INTERNET", "IMPRESORA", "IDIOMA", "COP_INT", "COP_ADM",
          "TIPO_CARACTERES", "TIPO_ORIGEN", "UNIDAD"}},
        {"MK4R/_PRN/PAR_ENTRADA_K4R.TXT",
         {"F_DATOS", "F_ERRORES", "IMPRESORA", "IDIOMA", "COP_INT", "COP_ADM", "TIPO_CARACTERES"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero);
        bool booError = false;
        const QString str = DecodificarCP1252(ZJTest::LeerBytes(kStage + "/" + caso.fichero), booError);
        QStringList nombres;
        for (const QString& strLinea : str.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const auto campos = strLinea.split('|');
            EXPECT_EQ(campos.size(), 9) << strLinea.toStdString();
            EXPECT_NE(campos.value(4).trimmed().toUpper(), "QVS");
            nombres << campos.value(4).trimmed();
        }
        EXPECT_EQ(nombres, caso.nombres);
    }
}

TEST(FicherosTexto, InstalarCopiaLaCarpetaDelPrograma) {
    QTemporaryDir dir;
    QProcess p;
    p.start(QStringLiteral(ZJ_CMAKE_COMMAND),
            {"--install", QStringLiteral(ZJ_BINARY_DIR), "--prefix", dir.path()});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    QStringList datos = {"PAZ83R05.MDB", "PAZ83W05.MDB",   "PAZ83N05.MDB",
                         "Visor.MDB",    "PAZ83_2005.INI", "Instal.ini"};
    for (const char* strCarpeta : {"MODIMP/_PRN", "MK4R/_PRN", "_html"})
        datos << FicherosDe(strCarpeta);
    for (const QString& strRel : datos) {
        SCOPED_TRACE(strRel.toStdString());
        EXPECT_EQ(ZJTest::LeerBytes(dir.filePath(strRel)), ZJTest::LeerBytes(kStage + "/" + strRel));
    }
    // The programs, where this build has made them, keep their execute permission.
    for (const QString strPrograma : {"PAZ83_2005", "KDV", "MODIMP/ZJMZ8305", "MK4R/ZJMK4R05"}) {
        if (!QFileInfo::exists(kStage + "/" + strPrograma)) continue;
        SCOPED_TRACE(strPrograma.toStdString());
        EXPECT_TRUE(QFileInfo(dir.filePath(strPrograma)).isExecutable());
    }
}
