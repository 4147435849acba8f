// The wizard's analysis of a data file: record numbers and parents, what is stored, counted, shown
// and logged, the application's refusals, the limits of the grids and the log, the character sets,
// the columns of the grids, and the mends: counters kept as numbers, and an analysis that stopped
// early asked about before the import.
#include "ApoyoAsistente.h"
#include "ctrlGridFlex.h"

#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QStyle>

#include <cmath>

using namespace ApoyoAsi;

namespace {

// One entry of the log of refused lines, as the bytes it must be.
QByteArray Entrada(int n, const QString& strLinea, const QStringList& mensajes) {
    // The number is set right in 7 columns and followed by two blanks, so line Z0002 refused first
    // begins "      1  Z0002". A line of one blank follows, then each message behind ten blanks
    // and an asterisk, and another one-blank line closes the entry.
    QByteArray b = Plataforma::bytAAnsi(QStringLiteral("%1").arg(n, 7) + U("  ") + strLinea) + "\r\n \r\n";
    for (const QString& m : mensajes)
        b += Plataforma::bytAAnsi(U("          * ") + m) + "\r\n";
    return b + " \r\n";
}

// The number of entries of the log.
int Entradas(const QByteArray& bytLog) {
    // An entry's first line has the last digit of its number at position 6 and blanks at 7 and 8.
    // Message lines have a blank at position 6, and the one-blank lines are too short; the length
    // is looked at first so that at(6) stays inside the line.
    int n = 0;
    for (const QByteArray& l : bytLog.split('\n'))
        if (l.size() > 9 && l.at(6) != ' ' && l.mid(7, 2) == "  ") ++n;
    return n;
}

} // namespace

TEST_F(Asistente, NumerosClavesYPadresDeUnaTandaConUnPadreRechazado) {
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    // The key is the record's number within the analysis, so the fourth line is K_4. Refusing it
    // leaves the last C without a parent, because a refused record is not stored and K_1 no longer
    // serves.
    app->validar[U("K_4")].booRechazar = true;
    const QStringList lineas = {P("0001"), C("0002"), C("0003"), P("0004"), C("0005")};
    Analizar(*frm, Fichero(lineas));
    // Each Validar text gives the entity, its key, its parent's key (empty for a P, hence the two
    // blanks) and the record with its ancestors. The fifth line has no call: an orphan is refused
    // before the application is asked, although it counts among the five identified.
    EXPECT_EQ(app->llamadas, (QStringList{U("CargarFormato IMPORTAR.TXT"), U("Validar P K_1  P:0001"),
                                          U("Validar C K_2 K_1 C:0002,P:0001"),
                                          U("Validar C K_3 K_1 C:0003,P:0001"), U("Validar P K_4  P:0004")}));
    EXPECT_EQ(app->lngIdentificadas, 5);
    EXPECT_EQ(Claves(*frm), (QStringList{U("K_1"), U("K_2"), U("K_3")}));
    QStringList padres;
    for (const auto& d : Datos(*frm)) {
        padres << d->strEntidad + u'<' + d->strClavePadre;
        // The identifiers match the line numbers, so the expected one comes from the key: K_2 must
        // hold 0002. A record stored with another line's fields would show here.
        EXPECT_EQ(d->colMac->Item(U("K_1")).strCStr(),
                  d->strEntidad == u"P" ? U("0001") : U("000") + d->strClave.right(1));
    }
    EXPECT_EQ(padres, (QStringList{U("P<"), U("C<K_1"), U("C<K_1")}));
    // The four figures are processed, correct, erroneous and refused. Two P were read and one
    // refused; of three C, the orphan was refused. The label of the others shows the total of
    // refused lines, those of the entities included: 1 + 1 = 2.
    EXPECT_EQ(Contadores(*frm, 0), U("2/1/0/1"));
    EXPECT_EQ(Contadores(*frm, 1), U("3/2/0/1"));
    EXPECT_EQ(frm->lblRechazados(F_IMPORTAR::intOTROS)->text(), U("2"));
    EXPECT_EQ(frm->lblEntidad(0)->text(), U("des_plural ca p"));
    EXPECT_EQ(frm->lblEntidad(1)->text(), U("des_plural ca c"));
    // The log: the refused parent with its entity's text, the orphan with the association's.
    EXPECT_EQ(ZJTest::LeerBytes(strLog()), Entrada(1, lineas[3], {U("rechazo ca p")}) +
                                               Entrada(2, lineas[4], {Texto(*ges, "M_ERROR_ASOCIAR")}));
    const QFile::Permissions permisos = QFileInfo(strLog()).permissions();
    EXPECT_TRUE(permisos.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(permisos & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther))
        << "for the user alone";
    // The buttons as the analysis leaves them.
    EXPECT_FALSE(frm->cmd(0).isEnabled());
    // Something was accepted, so the wizard may go on with cmd(1); something was refused, so
    // cmd(3) can show the log.
    EXPECT_TRUE(frm->cmd(1).isEnabled());
    EXPECT_TRUE(frm->cmd(2).isEnabled());
    EXPECT_TRUE(frm->cmd(3).isEnabled());
    EXPECT_FALSE(frm->cmd(4).isEnabled()) << "nothing erroneous, nothing corrected";
    EXPECT_FALSE(frm->lblProgreso().isVisible());
    // The grids: the accepted records, field by field; the empty row of the set-up gone.
    const auto* grdP = frm->GrdEntidad(0);
    const auto* grdC = frm->GrdEntidad(1);
    // Rows counts the heading as well: one accepted P makes 2, and two accepted C make 3.
    ASSERT_EQ(grdP->Rows(), 2);
    EXPECT_EQ(grdP->TextMatrix(1, 1), U("0001"));
    EXPECT_EQ(grdP->TextMatrix(1, 2), U("00100"));
    ASSERT_EQ(grdC->Rows(), 3);
    EXPECT_EQ(grdC->TextMatrix(1, 1), U("0002"));
    EXPECT_EQ(grdC->TextMatrix(2, 1), U("0003"));
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Asistente, HijoAntesDeSuPadreYLineasSinEntidadOQueNoVerifican) {
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    // A stale log of an earlier analysis goes.
    ASSERT_TRUE(ZJTest::EscribirBytes(strLog(), "ANTIGUO\r\n"));
    const QString strCorta = U("P"); // its mandatory identifier missing
    const QStringList lineas = {C("0001"), U("X0002"), U("zz"), strCorta, P("0003"), C("0004")};
    Analizar(*frm, Fichero(lineas));
    // The orphan uses up number 1 and reaches no one; lines of no entity take no number.
    EXPECT_EQ(app->De("Validar"),
              (QStringList{U("Validar P K_2  P:0003"), U("Validar C K_3 K_2 C:0004,P:0003")}));
    EXPECT_EQ(Claves(*frm), (QStringList{U("K_2"), U("K_3")}));
    EXPECT_EQ(Contadores(*frm, 0), U("1/1/0/0"));
    EXPECT_EQ(Contadores(*frm, 1), U("2/1/0/1"));
    // The orphan C plus the three lines that are no usable record. Those three appear in no
    // entity's figures, only in this total.
    EXPECT_EQ(frm->lblRechazados(F_IMPORTAR::intOTROS)->text(), U("4"));
    const QByteArray bytLog = ZJTest::LeerBytes(strLog());
    const QString strNoTratable = Texto(*ges, "M_FORMATO_NO_TRATABLE");
    // The third entry is expected as ZZ although the file has zz: the line is logged in capitals,
    // as it was analysed.
    EXPECT_TRUE(bytLog.startsWith(Entrada(1, lineas[0], {Texto(*ges, "M_ERROR_ASOCIAR")}) +
                                  Entrada(2, lineas[1], {strNoTratable}) +
                                  Entrada(3, U("ZZ"), {strNoTratable})))
        << bytLog.toStdString();
    // The line that fails verification: the engine's faults, then the same text.
    const QList<QByteArray> cola = bytLog.mid(bytLog.indexOf("      4  ")).split('\n');
    ASSERT_GE(cola.size(), 5);
    EXPECT_EQ(cola[0], Plataforma::bytAAnsi(U("      4  ") + strCorta) + '\r');
    EXPECT_TRUE(cola[2].startsWith("          * ")) << "a fault of the engine";
    // The first message must be something other than the general text, which comes last; otherwise
    // the reason of the failed verification would be missing from the log.
    EXPECT_NE(cola[2], Plataforma::bytAAnsi(U("          * ") + strNoTratable) + '\r');
    EXPECT_TRUE(bytLog.endsWith(Plataforma::bytAAnsi(U("          * ") + strNoTratable) + "\r\n \r\n"));
    EXPECT_EQ(Entradas(bytLog), 4);
}

TEST_F(Asistente, RechazarTodoDesdeUnaLinea) {
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    // Set while K_2 is checked. That record itself is still accepted, as the request only touches
    // the lines after it.
    app->validar[U("K_2")].booRechazarTodo = true;
    const QStringList lineas = {P("0001"), C("0002"), C("0003"), P("0004")};
    Analizar(*frm, Fichero(lineas));
    // Line 2 is taken as its call says; the rest is refused without being looked at.
    EXPECT_EQ(app->De("Validar").size(), 2);
    EXPECT_EQ(app->lngIdentificadas, 2);
    EXPECT_EQ(Claves(*frm), (QStringList{U("K_1"), U("K_2")}));
    EXPECT_EQ(Contadores(*frm, 0), U("1/1/0/0"));
    EXPECT_EQ(Contadores(*frm, 1), U("1/1/0/0"));
    EXPECT_EQ(frm->lblRechazados(F_IMPORTAR::intOTROS)->text(), U("2"));
    const QStringList dos = {U("No se tratan más registros debido un error graves en el fichero."),
                             Texto(*ges, "M_FORMATO_NO_TRATABLE")};
    EXPECT_EQ(ZJTest::LeerBytes(strLog()), Entrada(1, lineas[2], dos) + Entrada(2, lineas[3], dos));
    // The next analysis starts afresh.
    EXPECT_TRUE(app->booRechazarTodo);
}

TEST_F(Asistente, UnNumeroConUnaLetraSeCorrigeYLaLineaCorregidaEsLaQueSeGuardaMuestraYAnota) {
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    // The second record is refused so that its corrected line reaches the log, while the first is
    // accepted and shows the correction in the store and the grid.
    app->validar[U("K_2")].booRechazar = true;
    Analizar(*frm, Fichero({P("0001", "0A100"), P("0002", "1B000")}));
    ASSERT_EQ(Claves(*frm), QStringList{U("K_1")});
    const auto dato = Datos(*frm).at(0);
    // K_3 is the amount, which reads 0A100 in the file. Its corrected value is taken from the
    // stored record and then looked for in the grid, the notice and the log, so the test does not
    // fix which digits the engine chooses, only that five characters are left and the letter is
    // gone.
    const QString strCorregido = dato->colMac->Item(U("K_3")).strCStr();
    EXPECT_FALSE(strCorregido.contains(u'A')) << strCorregido.toStdString();
    EXPECT_EQ(strCorregido.size(), 5);
    EXPECT_EQ(frm->GrdEntidad(0)->TextMatrix(1, 2), strCorregido);
    // One notice for each corrected line, the refused one included.
    ASSERT_EQ(app->modificaciones.size(), 2);
    // The engine's own words for the correction.
    EXPECT_TRUE(app->modificaciones[0].startsWith(U("K_1: ")));
    EXPECT_TRUE(app->modificaciones[0].endsWith(U(", se asume '") + strCorregido + U("'.")))
        << app->modificaciones[0].toStdString();
    // The refused one is logged as corrected.
    const QByteArray bytLog = ZJTest::LeerBytes(strLog());
    // Both amounts, 0A100 and 1B000, are corrected to the same value, so the text of the first
    // serves to build the expected line of the second. The five blanks are the rest of the
    // 15-character line.
    EXPECT_TRUE(bytLog.startsWith(Plataforma::bytAAnsi(U("      1  P0002") + strCorregido + U("     \r\n"))))
        << bytLog.toStdString();
    EXPECT_TRUE(frm->cmd(4).isEnabled()) << "a correction came with an accepted record";
}

TEST_F(Asistente, QuinientasUnaLineasRechazadasYSeiscientasAceptadas) {
    {
        auto ges = Gestor(EntidadesPC());
        auto frm = Abrir(*ges);
        QStringList lineas;
        // Lines starting with Z belong to no entity, so all 501 are refused. The counter goes on
        // to 501 while the log stops at 500 entries; as the identifiers start at 0, entry 500 is
        // Z0499.
        for (int i = 0; i < 501; ++i)
            lineas << U("Z") + Id(i);
        Analizar(*frm, Fichero(lineas));
        EXPECT_EQ(frm->lblRechazados(F_IMPORTAR::intOTROS)->text(), U("501"));
        const QByteArray bytLog = ZJTest::LeerBytes(strLog());
        EXPECT_EQ(Entradas(bytLog), 500);
        EXPECT_TRUE(bytLog.contains(Plataforma::bytAAnsi(U("    500  Z0499"))));
        EXPECT_TRUE(frm->cmd(3).isEnabled());
        EXPECT_FALSE(frm->cmd(1).isEnabled()) << "nothing to import";
    }
    // The second half has a window and manager of its own; the block above has already closed the
    // first ones.
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    QStringList lineas;
    for (int i = 1; i <= 600; ++i) {
        lineas << P(Id(i).toLatin1().constData());
        // Every third record, 200 of the 600, is marked as not correct. That is not a refusal:
        // those records are stored too, and they count as erroneous.
        if (i % 3 == 0) app->validar[U("K_") + QString::number(i)].booCorrecto = false;
    }
    Analizar(*frm, Fichero(lineas));
    EXPECT_EQ(Contadores(*frm, 0), U("600/400/200/0"));
    EXPECT_EQ(frm->colDatosImportados().Count(), 600);
    const auto* grd = frm->GrdEntidad(0);
    // The grid stops at 500 records, so with the heading it has 501 rows and its last one is
    // record 500, while the store holds all 600.
    EXPECT_EQ(grd->Rows(), 501);
    EXPECT_EQ(grd->TextMatrix(1, 1), U("0001"));
    EXPECT_EQ(grd->TextMatrix(500, 1), U("0500"));
    EXPECT_TRUE(frm->cmd(4).isEnabled()) << "erroneous records";
    EXPECT_FALSE(frm->cmd(3).isEnabled());
    EXPECT_FALSE(QFile::exists(strLog())) << "nothing refused";
}

TEST_F(Asistente, ColumnasDeLasRejillas) {
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    Analizar(*frm, Fichero({P("0001")}));
    // The width of one X in the form's font, rounded up to a whole pixel and then turned into
    // twips, the unit of ColWidth. Rounding in another order would give widths that differ
    // slightly from the grid's.
    const int32_t lngX =
        Plataforma::lngTwips(int(std::ceil(QFontMetricsF(frm->font()).horizontalAdvance(u'X'))));
    // What the grid's cells keep beside their text.
    const auto* grd0 = frm->GrdEntidad(0);
    const int32_t lngMargen = Plataforma::lngTwips(
        2 * (grd0->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grd0) + 1));
    // A field's column takes one X for each character plus the cell's margin, and never less than
    // 500.
    auto Ancho = [&](int32_t lngLongitud) { return std::max<int32_t>(500, lngLongitud * lngX + lngMargen); };
    // A heading wider than its field's values widens the column to itself.
    auto AnchoCabecera = [&](int32_t lngLongitud, const char* cabecera) {
        // The heading is measured with the grid's font, not the form's, since it is the grid that
        // draws it. The wider of the two results is the column's width.
        const int32_t lngCabecera = Plataforma::lngTwips(
            int(std::ceil(QFontMetricsF(grd0->font()).horizontalAdvance(U(cabecera)))));
        return std::max(Ancho(lngLongitud), lngCabecera + lngMargen);
    };
    // One expected column: its grid, its index, its heading, its width and its alignment. Hidden
    // fields, filler and columns without a description have no heading and width 0; their
    // alignment is given as -2, which the loop takes as not to be checked.
    struct Columna {
        int intGrid;
        int32_t lngColumna;
        const char* cabecera;
        int32_t lngAncho;
        int16_t intAlineacion;
    } const columnas[] = {
        {0, 0, "Tipo", Ancho(1), 1},
        {0, 1, "Identificador", AnchoCabecera(4, "Identificador"), 1},
        {0, 2, "Importe", AnchoCabecera(5, "Importe"), 7},
        {0, 3, "", 0, -2}, // IMPORTACION_OCULTO
        {0, 4, "", 0, -2},
        {0, 5, "", 0, -2}, // FILLER, no field
        {1, 2, "Cantidad", AnchoCabecera(3, "Cantidad"), 7},
        {1, 3, "M", Ancho(1), 1},
        {1, 4, "", 0, -2},
        {1, 99, "", 0, -2}, // no description, the last column
    };
    for (const Columna& c : columnas) {
        SCOPED_TRACE(std::to_string(c.intGrid) + ":" + std::to_string(c.lngColumna));
        const auto* grd = frm->GrdEntidad(c.intGrid);
        // Each grid has 100 columns whatever its entity uses, so column 99 exists and can be
        // looked at. ASSERT stops here if it does not, before the cells are read.
        ASSERT_EQ(grd->Cols(), 100);
        EXPECT_EQ(grd->FixedRows(), 1);
        EXPECT_EQ(grd->FixedCols(), 0);
        EXPECT_EQ(grd->TextMatrix(0, c.lngColumna), U(c.cabecera));
        EXPECT_EQ(grd->ColWidth(c.lngColumna), c.lngAncho);
        if (c.intAlineacion >= 0) {
            EXPECT_EQ(grd->ColAlignment(c.lngColumna), c.intAlineacion);
        }
    }
    // A value as long as its field shows whole in its cell, as the grid draws it.
    {
        // The widths above were compared in twips with the same formula as the expected ones. Here
        // real texts are measured in pixels against the column as it stands on screen, so an error
        // shared by both sides of that formula would still show.
        const QFontMetrics fm(grd0->font());
        const int intMargen =
            2 * (grd0->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grd0) + 1);
        for (const char* valor : {"0001", "9999", "XXXX"}) {
            SCOPED_TRACE(valor);
            EXPECT_LE(fm.horizontalAdvance(U(valor)) + intMargen, grd0->columnWidth(1));
        }
        // Every heading shows whole, as the grid draws it.
        for (const Columna& c : columnas) {
            if (*c.cabecera == 0) continue;
            SCOPED_TRACE(c.cabecera);
            const auto* grd = frm->GrdEntidad(c.intGrid);
            EXPECT_LE(QFontMetrics(grd->font()).horizontalAdvance(U(c.cabecera)) + intMargen,
                      grd->columnWidth(c.lngColumna));
        }
    }
    EXPECT_GE(Ancho(1), 500);
    // Without this the case would prove little: if one X alone reached 500, the width of the
    // one-character columns would not show that the minimum is applied.
    EXPECT_LT(1 * lngX, 500) << "the minimum is what gives a one-character column its width";
    // The blocks share the frame's height and stay inside it, one under the other.
    const QRect r0 = frm->GrdEntidad(0)->geometry();
    const QRect r1 = frm->GrdEntidad(1)->geometry();
    const QRect rOtros = frm->lblEntidad(F_IMPORTAR::intOTROS)->geometry();
    // From top to bottom come the first grid, the second block's label, its grid and the line of
    // the others, which must end inside the frame.
    EXPECT_EQ(r0.height(), r1.height());
    EXPECT_LT(r0.bottom(), frm->lblEntidad(1)->geometry().top());
    EXPECT_LT(r1.bottom(), rOtros.top());
    EXPECT_LE(rOtros.bottom(), frm->Fra(1).height());
    EXPECT_GT(r0.height(), Plataforma::Px(1080)) << "grown to share the free height";
}

TEST_F(Asistente, UnFicheroOEMYSuGemeloANSIDanLosMismosRegistros) {
    // The same three records: Ñ, ñ, Ç and é, in the two code pages.
    const QByteArray bytAnsi = "G0001Pe\xf1"
                               "a \xd1u   \r\nG0002Fran\xe7ois  \r\nG0003Jos\xe9      \n";
    // The literal is broken after \xa4 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the next letter is an a. The last record ends in a line feed alone,
    // so both kinds of line end are read.
    const QByteArray bytOem = "G0001Pe\xa4"
                              "a \xa5u   \r\nG0002Fran\x87ois  \r\nG0003Jos\x82      \n";
    const QList<Entidad> entidades = {{U("G"), 1, U("G"), U("G"), {}, {}}};
    // Does a whole analysis with an application, manager and window of its own, so nothing passes
    // from one reading to the next. The character set is chosen before the analysis, since it
    // decides how the bytes become text: index 0 reads ANSI and 1 reads OEM.
    auto Analisis = [&](const QByteArray& bytFichero, int intJuego) {
        const QString ruta =
            dir.filePath(QStringLiteral("F%1.TXT").arg(intJuego) + QString::number(bytFichero.size()));
        EXPECT_TRUE(ZJTest::EscribirBytes(ruta, bytFichero));
        app = std::make_shared<AppGuion>();
        auto ges = Gestor(entidades);
        auto frm = Abrir(*ges);
        frm->cboJuego().setCurrentIndex(intJuego);
        Analizar(*frm, ruta);
        QStringList nombres;
        for (const auto& d : Datos(*frm))
            nombres << d->colMac->Item(U("K_2")).strCStr().trimmed();
        return nombres;
    };
    // Names come back in capitals, with Ç and É reduced to C and E while Ñ stays.
    const QStringList esperados = {U("PEÑA ÑU"), U("FRANCOIS"), U("JOSE")};
    EXPECT_EQ(Analisis(bytAnsi, 0), esperados);
    EXPECT_EQ(Analisis(bytOem, 1), esperados);
    EXPECT_NE(Analisis(bytOem, 0), esperados) << "read as ANSI, the OEM file is another text";
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Asistente, UnaEntidadCuyoPadreNoEsNingunaEntidad) {
    // P names itself as parent and so stands at the top, needing no other record. C names Z, which
    // no row defines: that is a fault of the definitions and not of the data, so it is shown in a
    // box and ends the reading.
    auto ges = Gestor({{U("P"), 1, U("P"), U("P"), {}, {}}, {U("C"), 2, U("Z"), U("C"), {}, U("-")}});
    auto frm = Abrir(*ges);
    Analizar(*frm, Fichero({P("0001"), C("0002"), P("0003")}));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, U("Procesar Fichero"));
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(U("'Z'"))) << dialogos->cajas[0].strTexto.toStdString();
    dialogos->cajas.clear();
    EXPECT_EQ(app->De("Validar").size(), 1) << "the reading ends after that line";
    // The line that met the fault still counts as processed and refused, and it is logged as an
    // orphan, so the figures and the log agree.
    EXPECT_EQ(Contadores(*frm, 1), U("1/0/0/1"));
    EXPECT_EQ(ZJTest::LeerBytes(strLog()), Entrada(1, C("0002"), {Texto(*ges, "M_ERROR_ASOCIAR")}));
    // Next asks first: 2 of 3 lines analysed; No stays.
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
    frm->cmd(1).click();
    EXPECT_EQ(frm->lngPaso(), 1);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTexto,
              Texto(*ges, "M_ANALISIS_INCOMPLETO").replace(U("%1"), U("2")).replace(U("%2"), U("3")));
}

TEST_F(Asistente, TrasCancelarOFallarElAnalisisSiguientePreguntaPrimero) {
    QStringList lineas;
    for (int i = 1; i <= 10; ++i)
        lineas << P(Id(i).toLatin1().constData());
    // Cancelled while record 3 is checked: the reading stops before line 4.
    {
        auto ges = Gestor(EntidadesPC());
        auto frm = Abrir(*ges);
        bool booCancelable = false;
        // The action runs inside the validation of record 3, the moment when the progress window
        // is open and its button can be pressed. The press does not undo the record being checked:
        // K_3 is still stored, and the reading stops before the next line.
        app->validar[U("K_3")].accion = [&] {
            ZJ05_GESPRE::F_AVANCE* avance = Avance();
            ASSERT_NE(avance, nullptr);
            booCancelable = avance->cmdCancelar().isEnabled();
            EXPECT_EQ(avance->cmdCancelar().text(), Texto(*ges, "M_CANCELAR"));
            avance->cmdCancelar().click();
        };
        Analizar(*frm, Fichero(lineas));
        EXPECT_TRUE(booCancelable);
        EXPECT_EQ(Claves(*frm).size(), 3);
        EXPECT_TRUE(frm->cmd(1).isEnabled());
        // The text has %1 for the lines read and %2 for those of the file, here 3 of 10.
        const QString strPregunta =
            Texto(*ges, "M_ANALISIS_INCOMPLETO").replace(U("%1"), U("3")).replace(U("%2"), U("10"));
        dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
        frm->cmd(1).click();
        EXPECT_EQ(frm->lngPaso(), 1);
        // After No the wizard stays on step 1 and asks again at the next press; only Yes takes it
        // to step 2.
        dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
        frm->cmd(1).click();
        EXPECT_EQ(frm->lngPaso(), 2);
        ASSERT_EQ(dialogos->cajas.size(), 2u);
        for (const auto& c : dialogos->cajas) {
            EXPECT_EQ(c.strTexto, strPregunta);
            EXPECT_EQ(c.botones, Plataforma::BotonesDialogo::SiNo);
        }
        dialogos->cajas.clear();
        frm->cmd(1).click();
        EXPECT_EQ(app->De("Importar").size(), 3) << "what was analysed";
    }
    // A failure of the application while record 2 is checked: told, the record not taken, the
    // reading ended.
    app = std::make_shared<AppGuion>();
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    // The application throws instead of answering. The text of the exception goes both to the box
    // and to the log, and the record counts as processed and refused.
    app->validar[U("K_2")].booLanzar = true;
    Analizar(*frm, Fichero(lineas));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, U("Procesar Fichero"));
    EXPECT_EQ(dialogos->cajas[0].strTexto, U("fallo de la validación"));
    dialogos->cajas.clear();
    EXPECT_EQ(Claves(*frm), QStringList{U("K_1")});
    EXPECT_EQ(Contadores(*frm, 0), U("2/1/0/1"));
    EXPECT_EQ(ZJTest::LeerBytes(strLog()), Entrada(1, lineas[1], {U("fallo de la validación")}));
    dialogos->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
    frm->cmd(1).click();
    EXPECT_EQ(frm->lngPaso(), 1);
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    // The line that failed counts as read, so the question says 2 of 10 although only one record
    // was stored.
    EXPECT_EQ(dialogos->cajas[0].strTexto,
              Texto(*ges, "M_ANALISIS_INCOMPLETO").replace(U("%1"), U("2")).replace(U("%2"), U("10")));
    dialogos->cajas.clear();
    // A complete analysis goes on without asking.
    app->validar.clear();
    auto otra = Abrir(*ges);
    Analizar(*otra, Fichero(lineas));
    otra->cmd(1).click();
    EXPECT_EQ(otra->lngPaso(), 2);
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Asistente, LosContadoresSonNumerosAunqueSeCambieSuTexto) {
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    // The labels are overwritten in the middle of the analysis, while the second of four lines is
    // checked. If the next figure were worked out from the label's text it would start from "x" or
    // "1.000"; the right totals at the end show that the counts are kept elsewhere.
    app->validar[U("K_2")].accion = [&] {
        frm->lblProcesados(0)->setText(U("x"));
        frm->lblRechazados(F_IMPORTAR::intOTROS)->setText(U("1.000"));
    };
    Analizar(*frm, Fichero({P("0001"), P("0002"), U("Z"), P("0003")}));
    EXPECT_EQ(Contadores(*frm, 0), U("3/3/0/0"));
    EXPECT_EQ(frm->lblRechazados(F_IMPORTAR::intOTROS)->text(), U("1"));
}

TEST_F(Asistente, LosBotonesDeRechazadosYDeErrores) {
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    // K_1 is stored with an error, which enables cmd(4), and the line starting with Z is refused,
    // which enables cmd(3), so one analysis gives both buttons something to show.
    app->validar[U("K_1")].booError = true;
    app->validar[U("K_1")].booCorrecto = false;
    Analizar(*frm, Fichero({P("0001"), U("Z0002")}));
    ASSERT_TRUE(frm->cmd(3).isEnabled());
    ASSERT_TRUE(frm->cmd(4).isEnabled());
    QStringList lineas;
    int intArboles = 0;
    {
        ZJTest::GuionVentanas ventanas;
        // The handlers are registered before the clicks, because each click opens its window and
        // the script has to act on it and close it. The text is copied out before closing, while
        // the control still exists.
        ventanas.Agregar(U("F_MOSTRAR"), [&](QDialog& d) {
            // The wait cursor must be gone by the time the window is shown, or the user would read
            // the list under an hourglass.
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            const auto* txt = d.findChild<QPlainTextEdit*>(U("txtMensajes"));
            if (txt != nullptr) lineas = txt->toPlainText().split(u'\n');
            d.close();
        });
        ventanas.Agregar(U("F_ARBOL_ERRORES"), [&](QDialog& d) {
            ++intArboles;
            d.close();
        });
        frm->cmd(3).click();
        frm->cmd(4).click();
    }
    // The window shows the log entry as it stands in the file: the line with its number, the blank
    // line and the message.
    EXPECT_EQ(lineas.mid(0, 3), (QStringList{U("      1  Z0002"), U(" "),
                                             U("          * ") + Texto(*ges, "M_FORMATO_NO_TRATABLE")}));
    EXPECT_EQ(intArboles, 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogos->cajas.empty());
}

// A line's length against its format's (P: 15 characters, the last five the hidden and the filler
// text fields): short only where text fields end it, it is padded with blanks and taken as the
// whole line; cut into a number, or longer, it is refused, the log saying which and by how much,
// in the user's language. An application's reason for a refusal follows the entity's text.
TEST_F(Asistente, UnaLineaDeOtraLongitudQueSuFormato) {
    // A row with an empty code is a line that must be accepted. Otherwise the code names the text
    // of the refusal, and the length is the one that text has to mention.
    struct Caso {
        const char* nombre;
        const char* idioma;
        QString linea;
        const char* codigo; // the refusal's text; empty: taken
        int intLongitud;
    };
    const QString strEntera = P("0001");
    ASSERT_EQ(strEntera.size(), 15);
    // The type, the identifier and the amount take 1 + 4 + 5 = 10 characters, so a line of 10
    // lacks only text fields and is accepted. One of 8 has just three digits of the amount, and
    // guessing the rest would change the figure. Extra blanks count as extra length, so 17 is
    // refused like 18.
    const std::vector<Caso> casos = {
        {"whole", "C", strEntera, "", 15},
        {"without its trailing blanks", "C", U("P000100100"), "", 10},
        {"its last text field half there", "E", U("P000100100OC"), "", 12},
        {"cut into its amount", "C", U("P0001001"), "M_REGISTRO_CORTO", 8},
        {"cut into its amount, Basque", "E", U("P0001001"), "M_REGISTRO_CORTO", 8},
        {"longer by blanks", "C", strEntera + U("  "), "M_REGISTRO_LARGO", 17},
        {"longer by data, Basque", "E", strEntera + U("XYZ"), "M_REGISTRO_LARGO", 18},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The application's script serves for all the cases, so its list of calls is emptied to
        // leave only those of the case in hand.
        app->llamadas.clear();
        auto ges = Gestor(EntidadesPC(), c.idioma);
        auto frm = Abrir(*ges);
        Analizar(*frm, Fichero({c.linea}));
        if (!*c.codigo) {
            EXPECT_EQ(app->De("Validar"), QStringList{U("Validar P K_1  P:0001")});
            EXPECT_EQ(Contadores(*frm, 0), U("1/1/0/0"));
            EXPECT_FALSE(QFile::exists(strLog()));
            // Shown as the whole line it stands for.
            EXPECT_EQ(frm->GrdEntidad(0)->TextMatrix(1, 2), U("00100"));
            continue;
        }
        EXPECT_TRUE(app->De("Validar").isEmpty());
        EXPECT_EQ(frm->lblRechazados(F_IMPORTAR::intOTROS)->text(), U("1"));
        const QString strMotivo =
            Texto(*ges, c.codigo).replace(U("%1"), QString::number(c.intLongitud)).replace(U("%2"), U("15"));
        // The entry is number 1 in every case, so each analysis starts its log anew. The reason
        // about the length comes first and the general text after it.
        EXPECT_EQ(ZJTest::LeerBytes(strLog()),
                  Entrada(1, c.linea, {strMotivo, Texto(*ges, "M_FORMATO_NO_TRATABLE")}));
        // Looks at the text itself: if it had no %1 and %2, the replacements would do nothing and
        // the comparison with the log would still agree.
        EXPECT_TRUE(strMotivo.contains(U("15")) && strMotivo.contains(QString::number(c.intLongitud)));
    }
}

TEST_F(Asistente, ElMotivoDeUnRechazoDeLaAplicacionSeAnota) {
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    app->validar[U("K_1")].booRechazar = true;
    // The reason is set during the call that refuses K_1, and nothing in the test empties it
    // afterwards. The entry for K_2 therefore shows that the reason of one record does not reach
    // the next.
    app->validar[U("K_1")].accion = [this] { app->strMotivoRechazo = U("Es de otro retenedor."); };
    app->validar[U("K_2")].booRechazar = true;
    Analizar(*frm, Fichero({P("0001"), P("0002")}));
    // The second refusal is the entity's text alone: a reason is never carried to the next record.
    EXPECT_EQ(ZJTest::LeerBytes(strLog()),
              Entrada(1, P("0001"), {U("rechazo ca p"), U("Es de otro retenedor.")}) +
                  Entrada(2, P("0002"), {U("rechazo ca p")}));
}

// The progress window stays on top of everything: while the application asks its question it is
// put aside, so the box is not covered, and it comes back for the rest of the analysis.
TEST_F(Asistente, LaPreguntaNoQuedaBajoLaVentanaDeProgreso) {
    class DialogosMirando : public Plataforma::DialogosGuion {
    public:
        QList<bool> avanceVisible;
        // Notes whether the progress window can be found at the moment the box is shown, and then
        // leaves the answer to the scripted dialogs.
        Plataforma::RespuestaDialogo Mostrar(const Plataforma::CajaDialogo& caja) override {
            avanceVisible << (Avance() != nullptr);
            return DialogosGuion::Mostrar(caja);
        }
    };
    auto propios = std::make_unique<DialogosMirando>();
    // Ownership passes to the platform on the next line, so a plain pointer is kept to queue the
    // answer and read the notes. It is good only while these dialogs are the ones in place.
    DialogosMirando* mirando = propios.get();
    auto anterior = Plataforma::EstablecerDialogos(std::move(propios));
    auto ges = Gestor(EntidadesPC());
    auto frm = Abrir(*ges);
    QList<bool> avanceAntesYDespues;
    int32_t lngRespuesta = 0;
    // Looks for the progress window before and after the question within the same validation, so
    // it must be back as soon as MensajeSiNo returns and not just when the next record is read.
    app->validar[U("K_2")].accion = [&] {
        avanceAntesYDespues << (Avance() != nullptr);
        mirando->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
        lngRespuesta = frm->MensajeSiNo(U("¿Marcar?"));
        avanceAntesYDespues << (Avance() != nullptr);
    };
    Analizar(*frm, Fichero({P("0001"), P("0002"), P("0003")}));
    // Both results are copied before the earlier dialogs are put back, because that releases the
    // object mirando points to.
    const QList<bool> vistos = mirando->avanceVisible;
    const size_t lngCajas = mirando->cajas.size();
    Plataforma::EstablecerDialogos(std::move(anterior));
    // The answer Si reaches the application as the number 6.
    EXPECT_EQ(lngRespuesta, 6);
    EXPECT_EQ(lngCajas, 1u);
    EXPECT_EQ(vistos, QList<bool>{false}) << "no progress window over the question";
    EXPECT_EQ(avanceAntesYDespues, (QList<bool>{true, true}));
    // With the question answered the analysis goes on to the end, and the three records are
    // stored.
    EXPECT_EQ(Claves(*frm), (QStringList{U("K_1"), U("K_2"), U("K_3")}));
}
