// The fake print module of the submission tests (ApoyoPresentacion.h): this test binary started by
// the script MODIMP/ZJMZ8305 of a test program folder. It reads the parameter file it was handed
// through the mapping "PAR_ENTRADA.TXT" of its folder, as the print module's parameter manager
// reads it (nine fields split at "|", the value of section field 3 and key field 4, the default
// field 8 for an empty one), records what it saw beside itself, writes the errors file it was
// given and ends with the status it was given (dies of the signal that a negative one names).
#include "CodePage.h"
#include "Ini.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

QStringList Campos(const QString& strLinea) {
    QStringList campos;
    for (const QString& c : strLinea.split(u'|'))
        campos << c.trimmed();
    while (campos.size() < 9)
        campos << QString();
    return campos;
}

} // namespace

TEST(DISABLED_ModuloFalso, Ejecutar) {
    const QString strCarpeta = qEnvironmentVariable("ZJ_MODULO_CARPETA");
    if (strCarpeta.isEmpty()) GTEST_SKIP() << "only as the print module of a submission test";
    const QString strParametros = qEnvironmentVariable("ZJ_MODULO_ARG1");
    ZJTest::EscribirBytes(strCarpeta + "/visto_argumentos.txt",
                          qgetenv("ZJ_MODULO_NARGS") + '\n' + strParametros.toUtf8());

    QString strValores;
    QString strDatos, strErrores;
    // The annual summary's mapping, or the certificate's.
    const QString strRutaMapa = QFile::exists(strCarpeta + "/_PRN/PAR_ENTRADA.TXT")
                                    ? strCarpeta + "/_PRN/PAR_ENTRADA.TXT"
                                    : strCarpeta + "/_PRN/PAR_ENTRADA_K4R.TXT";
    const QString strMapa = Plataforma::strDesdeAnsi(ZJTest::LeerBytes(strRutaMapa));
    for (const QString& strLinea : strMapa.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (strLinea.trimmed().isEmpty()) continue;
        const QStringList c = Campos(strLinea);
        QString strValor = Plataforma::strLeerIni(strParametros, c[2], c[3], QString());
        if (strValor.isEmpty()) strValor = c[7].compare(u"$(PRINTER)", Qt::CaseInsensitive) == 0 ? QString() : c[7];
        strValores += c[4] + u'=' + strValor + u'\n';
        if (c[4] == u"F_DATOS") strDatos = strValor;
        if (c[4] == u"F_ERRORES") strErrores = strValor;
    }
    strValores += QStringLiteral("QVS=") + Plataforma::strLeerIni(strParametros, QStringLiteral("Parametros"), QStringLiteral("QVS"), QStringLiteral("N")) + u'\n';
    const QString strMarcas = Plataforma::strLeerIni(strParametros, QStringLiteral("QVS"), QStringLiteral("FicheroMarcasImportacion"), QString());
    strValores += QStringLiteral("MARCAS=") + strMarcas + u'\n';
    ZJTest::EscribirBytes(strCarpeta + "/visto_parametros.txt", strValores.toUtf8());
    ZJTest::EscribirBytes(strCarpeta + "/visto_datos.txt", ZJTest::LeerBytes(strDatos));
    ZJTest::EscribirBytes(strCarpeta + "/visto_marcas.txt", ZJTest::LeerBytes(strMarcas));

    if (!strErrores.isEmpty() && QFile::exists(strCarpeta + "/guion_errores.txt"))
        ZJTest::EscribirBytes(strErrores, ZJTest::LeerBytes(strCarpeta + "/guion_errores.txt"));
    const QString strSalida = QString::fromUtf8(ZJTest::LeerBytes(strCarpeta + "/guion_salida.txt"));
    std::fflush(nullptr);
    // A negative status: the module dies of that signal instead of ending.
    if (strSalida.toInt() < 0) ::kill(::getpid(), -strSalida.toInt());
    ::_exit(strSalida.toInt());
}
