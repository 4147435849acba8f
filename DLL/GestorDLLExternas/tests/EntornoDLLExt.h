/*
 * Gives each test a process whose TMPDIR points at one throwaway folder, with its input files in a
 * second one, so that what turns up in the first was not put there by the fixture's own helpers.
 * SetUp saves the caller's TMPDIR before replacing it and TearDown puts it back. The environment
 * and the folder named by QVS_WINDIR are shared by the whole process, so tests on this fixture
 * must run one after another.
 */
#pragma once
// A private temporary folder ($TMPDIR) and a clean Windows folder for each test, and a scripted
// dialogs service that records every box.
#include "Dialogos.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class EntornoDLLExt : public ::testing::Test {
public:
    static QByteArray BytesAleatorios(qsizetype n, quint32 semilla) {
        QRandomGenerator gen(semilla);
        QByteArray b(n, Qt::Uninitialized);
        for (char& c : b)
            c = static_cast<char>(gen.bounded(256));
        return b;
    }
    // Lines that look like a data file: fixed-width fields of upper-case letters, digits and
    // blanks, ended by CR LF.
    static QByteArray LineasAleatorias(qsizetype n, quint32 semilla) {
        static const char kLetras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789     ";
        QRandomGenerator gen(semilla);
        QByteArray b;
        b.reserve(n);
        while (b.size() < n) {
            // A line is 248 characters plus CR LF, 250 bytes in all. The last line is simply cut
            // at n: 480 bytes give one full line and 230 characters with no ending.
            if (b.size() % 250 == 248) {
                b += "\r\n";
                continue;
            }
            // The - 1 keeps the string's closing NUL from being drawn; the repeated blanks make a
            // blank likelier than any one letter.
            b += kLetras[gen.bounded(static_cast<int>(sizeof(kLetras) - 1))];
        }
        b.truncate(n);
        return b;
    }

protected:
    void SetUp() override {
        ASSERT_TRUE(m_dirTemporal.isValid());
        m_bytTmpDirAnterior = qgetenv("TMPDIR");
        // qgetenv gives an empty array both for an unset and for an empty variable, so this flag
        // is needed to restore the right one.
        m_booHabiaTmpDir = qEnvironmentVariableIsSet("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_dirTemporal.path()));
        // Stops the test if Qt does not follow TMPDIR, since Temporales would then look in the
        // wrong folder.
        ASSERT_EQ(QDir::tempPath(), m_dirTemporal.path());
        ASSERT_TRUE(m_dirDatos.isValid());
        m_strWindows = qEnvironmentVariable("QVS_WINDIR");
        ASSERT_FALSE(m_strWindows.isEmpty());
        LimpiarWindows();
        m_guion = std::make_unique<Plataforma::GuionDialogosActivo>();
    }
    void TearDown() override {
        m_guion.reset();
        LimpiarWindows();
        if (m_booHabiaTmpDir)
            qputenv("TMPDIR", m_bytTmpDirAnterior);
        else
            qunsetenv("TMPDIR");
    }

    // The files now in the private temporary folder (names only).
    QStringList Temporales() const {
        // Hidden files count as leftovers too; sub-folders are not listed.
        return QDir(m_dirTemporal.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QString Temporal() const { return m_dirTemporal.path(); }
    QString Datos(const QString& strNombre) const { return m_dirDatos.filePath(strNombre); }
    QString Windows(const QString& strNombre) const { return m_strWindows + u'/' + strNombre; }
    QString Escribir(const QString& strNombre, const QByteArray& bytContenido) const {
        const QString strRuta = Datos(strNombre);
        // EXPECT, not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(ZJTest::EscribirBytes(strRuta, bytContenido));
        return strRuta;
    }
    std::vector<Plataforma::CajaDialogo>& Cajas() { return m_guion->guion().cajas; }

private:
    void LimpiarWindows() {
        QDir dir(m_strWindows);
        for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            dir.remove(f);
    }

    // Both folders go with the fixture object, after TearDown has restored TMPDIR.
    QTemporaryDir m_dirTemporal;
    QTemporaryDir m_dirDatos;
    QString m_strWindows;
    QByteArray m_bytTmpDirAnterior;
    bool m_booHabiaTmpDir = false;
    std::unique_ptr<Plataforma::GuionDialogosActivo> m_guion;
};
