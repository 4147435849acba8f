#pragma once
// A program folder of its own for each test: the shipped DA.MDB, the print definition and the
// draft picture copied below "_DA", the program folder pointed at it, scripted boxes; rows are
// read back and fixtures written with the sqlite3 tool.
#include "Carpetas.h"
#include "Dialogos.h"
#include "VARGLOBAL.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <initializer_list>
#include <utility>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class EntornoDA : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        const QDir d(tmp.path());
        ASSERT_TRUE(d.mkpath(QStringLiteral("_DA/_PRN")));
        ASSERT_TRUE(d.mkpath(QStringLiteral("_DA/_WMF")));
        strBD = d.filePath(QStringLiteral("_DA/DA.MDB"));
        strDefinicion = d.filePath(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT"));
        strBorrador = d.filePath(QStringLiteral("_DA/_WMF/BOR.BMP"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_DA_ENVIADA), strBD));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/_DA/_PRN/DEF_IMP_DA.TXT"), strDefinicion));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_STAGE_DIR "/_DA/_WMF/BOR.BMP"), strBorrador));
        QFile::setPermissions(strBD, QFile::ReadOwner | QFile::WriteOwner);
        Plataforma::FijarCarpetaPrograma(tmp.path());
    }
    void TearDown() override { Plataforma::FijarCarpetaPrograma(QString()); }

    // The output of the sqlite3 tool on the test's database (rows "a|b", one a line).
    QString Sqlite(const QString& strSQL) const {
        QProcess p;
        p.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")),
                {QStringLiteral("-batch"), strBD, strSQL});
        p.waitForFinished(30000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // Nobody holds the database: an exclusive open is taken at once.
    bool booLibre() const {
        ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
        const bool booAbierta = almac.booConectar(strBD, true, false);
        almac.CerrarBD();
        return booAbierta;
    }

    // A new record of the object with some properties assigned.
    static Plataforma::Coleccion
    Nuevo(const DAZJ05::clsEjecucion& run, const QString& o,
          std::initializer_list<std::pair<const char*, Plataforma::Variante>> valores) {
        Plataforma::Coleccion rec;
        run.goGestorObjetos->booCrearObjeto(o, rec);
        for (const auto& [p, v] : valores)
            EXPECT_TRUE(run.goGestorObjetos->AsignarValor(o, QString::fromLatin1(p), v, rec)) << p;
        return rec;
    }

    // The boxes shown so far, for failure messages.
    std::string Cajas() {
        std::string r;
        for (const auto& c : guion->cajas)
            r += "[" + c.strTitulo.toStdString() + "] " + c.strTexto.toStdString() + "\n";
        return r;
    }

    QTemporaryDir tmp;
    QString strBD, strDefinicion, strBorrador;
    Plataforma::GuionDialogosActivo guion;
};
