<?php
// A visit to the web portal through PHP's FFI. It prints one calculation page, and stops at the first wrong answer.
// On the command line it takes the library's path, and given a second path, it writes the calculation's PDF report
// there. Under a web server it loads libkdEstavio.so by name and serves the page alone. Either way it logs in as
// KANDORA_DB_USER, without a password.
//
//     scripts/with-db php examples/php/portal.php build/release/lib/libkdEstavio.so [report.pdf] > page.html

declare(strict_types=1);

function check(bool $succeeded, string $what): void
{
    if (!$succeeded) {
        throw new RuntimeException("$what failed");
    }
}

/** The library speaks Windows-1252. */
function cp1252(string $text): string
{
    return iconv('UTF-8', 'CP1252', $text);
}

/** The library's header, from the source tree beside this script or where it is installed. */
function header_path(): string
{
    foreach ([__DIR__ . '/../..', '/usr/local/include/kandora', '/usr/include/kandora'] as $folder) {
        if (is_file("$folder/estavio/api/estavio.h")) {
            return "$folder/estavio/api/estavio.h";
        }
    }
    throw new RuntimeException('finding estavio/api/estavio.h failed');
}

function load(string $library): FFI
{
    $header = file_get_contents(header_path());
    return FFI::cdef(preg_replace('/^#ifdef __cplusplus(?s:.*?)^#endif|^#.*$/m', '', $header), $library);
}

/** What the library prints during $call. It writes past PHP's output buffers, so a file has to catch it. */
function printed(FFI $estavio, callable $call): string
{
    $path = tempnam(sys_get_temp_dir(), 'kandora');
    try {
        $file = $estavio->OpenOutpuFile($path);
        check($file !== 0, 'opening the output file');
        $call();
        check($estavio->CloseOutpuFile($file) === 1, 'writing the output file');
        return file_get_contents($path);
    } finally {
        unlink($path);
    }
}

/**
 * Runs $work with a private temporary folder of this request's own, and removes it afterwards. The library writes the
 * report and the charts there under names that are the same for every customer, and reads TMPDIR at every call.
 */
function inOwnTempFolder(callable $work): mixed
{
    $folder = sys_get_temp_dir() . '/kandora-request-' . bin2hex(random_bytes(12));
    check(mkdir($folder, 0700), 'making the temporary folder');
    $previous = getenv('TMPDIR');
    putenv("TMPDIR=$folder");
    try {
        return $work($folder);
    } finally {
        putenv($previous === false ? 'TMPDIR' : "TMPDIR=$previous");
        removeFolder($folder);
    }
}

function removeFolder(string $folder): void
{
    foreach (scandir($folder) as $name) {
        if ($name === '.' || $name === '..') {
            continue;
        }
        $path = "$folder/$name";
        is_dir($path) && !is_link($path) ? removeFolder($path) : unlink($path);
    }
    rmdir($folder);
}

/** The PDF report of the calculation, as a front end would send it for download. */
function report(FFI $estavio, int $flat): string
{
    return inOwnTempFolder(function (string $folder) use ($estavio, $flat): string {
        check($estavio->EstavioPDF($flat) === 1, 'printing the report');
        $files = glob("$folder/kandora-*/Berechnung.pdf");
        check(count($files) === 1, 'finding the report');
        return file_get_contents($files[0]);
    });
}

function saveAndFindAddress(FFI $estavio, int $user): int
{
    $name = cp1252("O'Neil-Müller");
    $address = $estavio->SaveAddress($user, 0, 'Frau', '', 'Anna', $name, 'Ringweg 3', '70173', 'Stuttgart', '12.04.1982');
    check($address !== 0, 'saving the address');
    check(str_contains($estavio->ListAddressSearch_c(0, "O'Neil"), 'Anna'), 'finding the address');
    return $address;
}

function reserve(FFI $estavio, int $unit, int $address): void
{
    $agent = $estavio->AddVermittler(cp1252('Jörg'), 'Beispiel');
    check($estavio->ReservierungVornehmen($unit, $agent, $address) !== 0, 'reserving the unit');
    // Other visitors may hold reservations of the unit too; -1 says that they could not be counted, which is not "free".
    check($estavio->GetAnzahlReservierungen($unit) >= 1, 'counting the reservations');
}

/** The terms of a loan condition by the names that SetLoanData takes. */
function loanCondition(FFI $estavio, int $id): array
{
    $assignments = printed($estavio, fn () => $estavio->GetDarlehenskondition($id));
    preg_match_all('/\$(\w+)\s*=\s*"?(-?[\d.]+)"?;/', $assignments, $found);
    $condition = array_combine($found[1], array_map('floatval', $found[2]));
    // A condition that could not be read must not leave the loan without a rate.
    check(!isset($condition['DarlehenskonditionFehler']), 'reading the loan condition');
    return $condition;
}

function createFlat(FFI $estavio, array $condition): int
{
    $flat = $estavio->CreateProperty();
    $texts = ['Bezeichnung' => 'Wohnpark Süd', 'Einheit' => 'WE 01', 'Kauf' => '01.03.2024',
        'Fertigstellung' => '01.03.2024', 'Bezug' => '01.04.2024'];
    foreach ($texts as $name => $text) {
        $estavio->SetPropertySData($flat, $name, cp1252($text));
    }
    $numbers = ['Wohnflaeche' => 61.5, 'Baujahr' => 1996, 'KpGrund' => 30000, 'KpAltbau' => 150000,
        'TabellenVon' => 2024, 'TabellenBis' => 2038];
    foreach ($numbers as $name => $number) {
        $estavio->SetPropertyData($flat, $name, $number);
    }

    $loan = $estavio->AddLoan($flat);
    foreach (['Brutto' => 160000, 'TilgungProzent' => 2] + $condition as $name => $number) {
        $estavio->SetLoanData($loan, $name, $number);
    }
    return $flat;
}

// As a web server may do; the library's output is the same in every locale.
check(setlocale(LC_ALL, '') !== false, 'setting the locale');

$estavio = load($argv[1] ?? 'libkdEstavio.so');
check($estavio->ConnectToKandoraDatabase('localhost', getenv('KANDORA_DB_USER'), '', '', 'portal') === 1, 'connecting');
// Waits for nobody, so it may run at every request: a table that another request is using is altered at a later
// one. After an upgrade, the installation runs CheckEstavioTablesAndWait() once while nobody works.
$estavio->TablesExists();

// A real front end takes the user from its own login, and the unit from the list that ObjektListe prints.
reserve($estavio, unit: 1, address: saveAndFindAddress($estavio, user: 1));

$condition = loanCondition($estavio, $estavio->SaveDarlehenskondition(0, 3.75, 3.82, 100, 10, 'Musterbank'));
check(($condition['NominalProzent'] ?? null) === 3.75, 'reading the loan condition');

$flat = createFlat($estavio, $condition);
if (isset($argv[2])) {
    check(file_put_contents($argv[2], report($estavio, $flat)) !== false, 'saving the report');
}
// The pages are Windows-1252 and do not say so; PHP would declare UTF-8, and every umlaut would break.
header('Content-Type: text/html; charset=windows-1252');
$page = printed($estavio, fn () => check($estavio->KostenUndDarlehensbedarf($flat) === 1, 'printing the page'));
echo $page;
$estavio->DeleteProperty($flat);
$estavio->CloseKandoraDatabaseConnection();
