#pragma once

/// Values that differ from one installation to the next. The defaults are fictitious: set your own before printing
/// for customers. Keep them ASCII, or write other Windows-1252 characters as escapes ("\xFC").
namespace installation {

/// The maker's web page, linked from the foot of printed pages.
inline constexpr char makerUrl[] = "https://www.kandora.example";
inline constexpr char makerTelephone[] = "01234 / 567890";
inline constexpr char makerTown[] = "Musterstadt";

/// The seller of the trade module's invoices: in full for "Eigentum der …", and shortly as its terms of business name
/// it.
inline constexpr char sellerName[] = "Musterhandel GmbH";
inline constexpr char sellerShortName[] = "Musterhandel";
/// The seller's seat: the place of performance and jurisdiction of its terms, and the town that signs them.
inline constexpr char sellerTown[] = "Beispielhausen";

/// The partner concept: the login page behind its logo, and the product's web site as linked and as shown.
inline constexpr char partnerLoginUrl[] = "https://www.corvana.example/mitglieder/login/immo";
inline constexpr char partnerProductUrl[] = "https://www.lumara.example";
inline constexpr char partnerProductAddress[] = "www.lumara.example";

/// The credit bureau, as the conversation protocol names it: its seat, its page for consumers and their postal address.
inline constexpr char creditBureauAddress[] = "Musterweg 1, 12345 Musterstadt";
inline constexpr char creditBureauUrl[] = "www.auskunftei.example";
inline constexpr char creditBureauPostBox[] = "Postfach 12 34, 12345 Musterstadt";

/// The picture that signs serial letters; without the file they stay unsigned.
inline constexpr char signaturePicture[] = "/usr/local/share/kandora/pictures/Unterschrift.jpg";

}  // namespace installation
