# Collects the program's logs (with the description the user typed), compresses them and sends the
# archive to the support file-transfer server. The password comes in a file readable by its owner
# only, so that it never shows on a command line.
# Exit codes: 0 sent; 101 the logs could not be collected; 102 there are no logs; 105 the SFTP
# module is missing; 201 the archive could not be made; 301 the transfer failed.
param(
    [Parameter(Mandatory = $true)][string]$SFtpHost,
    [Parameter(Mandatory = $true)][string]$SFtpUser,
    [Parameter(Mandatory = $true)][string]$SFtpPasswordFile
)

$ErrorActionPreference = 'Stop'
$dataFolder = Join-Path $env:LOCALAPPDATA 'Quorvandel\Quorvandel Softphone'
if ($env:QUORVANDEL_DATA_DIR) { $dataFolder = $env:QUORVANDEL_DATA_DIR }
$logFolder = Join-Path $dataFolder 'logs'

try {
    $files = Get-ChildItem -Path $logFolder -File -Recurse | Where-Object { $_.Name -ne 'Description.txt' }
} catch {
    Write-Output "Cannot read $logFolder : $_"
    exit 101
}
if (-not $files) {
    Write-Output "No log files in $logFolder"
    exit 102
}

if (-not (Get-Module -ListAvailable -Name Posh-SSH)) {
    Write-Output 'The Posh-SSH module is not installed'
    exit 105
}
Import-Module Posh-SSH

$stamp = Get-Date -Format 'yyyyMMdd-HHmmss'
$archive = Join-Path $env:TEMP "$env:COMPUTERNAME-$stamp.zip"
try {
    Compress-Archive -Path (Join-Path $logFolder '*') -DestinationPath $archive -Force
} catch {
    Write-Output "Cannot compress the logs: $_"
    exit 201
}

try {
    $password = ConvertTo-SecureString (Get-Content -LiteralPath $SFtpPasswordFile -Raw) -AsPlainText -Force
    $credential = New-Object System.Management.Automation.PSCredential($SFtpUser, $password)
    $session = New-SFTPSession -ComputerName $SFtpHost -Credential $credential -AcceptKey
    Set-SFTPItem -SessionId $session.SessionId -Path $archive -Destination '/'
    Remove-SFTPSession -SessionId $session.SessionId | Out-Null
} catch {
    Write-Output "Transfer to $SFtpHost failed: $_"
    Remove-Item $archive -ErrorAction SilentlyContinue
    exit 301
}
Remove-Item $archive -ErrorAction SilentlyContinue
Write-Output "Sent $archive to $SFtpHost"
exit 0
