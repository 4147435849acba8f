// The drive dialog of the diskette output worked from the keyboard alone, in both languages:
// its buttons answer their access keys, the accepted folder gets the volume, a cancel none.
#include "ApoyoSalida.h"

#include "GuionVentanas.h"

#include <QComboBox>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

using namespace ZJTestSalida;

// Each case pairs a language with a button. The script registered for frmSeleccionarUnidad runs
// inside the dialog that booDisco opens, and the outcome is checked after booDisco returns.
TEST(ZJMZ8305VentanaUnidad, SusBotonesSeAccionanConSuTeclaDeAcceso) {
    struct Caso {
        const char* idioma;
        const char* boton;
        bool booAceptar;
    };
    for (const Caso& c : {Caso{"C", "cmdAceptar", true}, Caso{"C", "cmdCancelar", false},
                          Caso{"E", "cmdAceptar", true}, Caso{"E", "cmdCancelar", false}}) {
        SCOPED_TRACE(std::string(c.idioma) + " " + c.boton);
        Salida s;
        s.Copias("1", "0", QString(), QString::fromLatin1(c.idioma));
        s.Declaracion(Perceptores(1));
        QString strVisto;
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("frmSeleccionarUnidad", [&](QDialog& d) {
            auto* cbo = d.findChild<QComboBox*>("cboUnidad");
            ASSERT_TRUE(cbo);
            // The test's folder is added as the last entry and selected, so that accepting writes
            // there and not to a real drive.
            cbo->addItem(s.strUnidad, s.strUnidad);
            cbo->setCurrentIndex(cbo->count() - 1);
            cbo->setFocus();
            QStringList teclas;
            for (const char* b : {"cmdAceptar", "cmdCancelar"}) {
                auto* p = d.findChild<QPushButton*>(QString::fromLatin1(b));
                ASSERT_TRUE(p);
                teclas << QKeySequence::mnemonic(p->text()).toString();
            }
            // An ASSERT inside the script leaves only the script, so the keys seen are kept first
            // for the checks after the dialog.
            strVisto = teclas.join(u' ');
            ASSERT_FALSE(teclas[0].isEmpty()) << "the accept button has no access key";
            ASSERT_FALSE(teclas[1].isEmpty()) << "the cancel button has no access key";
            ASSERT_NE(teclas[0], teclas[1]);
            const QString strTecla = teclas[c.booAceptar ? 0 : 1];
            // For "Alt+C" the last character is C, an offset of 2 from A, which gives Qt::Key_C.
            // This works for the letters A to Z only.
            const QChar letra = strTecla.back().toUpper();
            QTest::keyClick(cbo, Qt::Key(Qt::Key_A + (letra.unicode() - u'A')), Qt::AltModifier);
        });
        bool booCancelado = false;
        // A cancel is no failure: the call returns true either way and reports the cancel through
        // booCancelado.
        EXPECT_TRUE(s.booDisco(booCancelado));
        EXPECT_FALSE(strVisto.isEmpty());
        EXPECT_EQ(booCancelado, !c.booAceptar) << strVisto.toStdString();
        EXPECT_EQ(QDir(s.strUnidad).entryList(QDir::Files),
                  c.booAceptar ? QStringList{QStringLiteral("RT2005")} : QStringList())
            << strVisto.toStdString();
    }
}
